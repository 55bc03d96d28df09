#pragma once
// Small pictures written as rows of letters, one pixel a letter:
// w white, k black, m magenta, r (128, 0, 0), t (12, 34, 56).
#include <QImage>
#include <initializer_list>
#include <string>

QImage pictureOf(std::initializer_list<std::string> rows);
