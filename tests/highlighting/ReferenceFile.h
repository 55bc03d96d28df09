#pragma once
// Compares a test's output with its checked-in reference file, or rewrites
// the file when TARNWELL_UPDATE_REFERENCES is set (make update-references).
#include <string>

// Empty when they agree (or the file was rewritten); otherwise a line diff of
// reference against actual, "-" for the reference's lines, "+" for ours.
std::string compareWithReference(const std::string& path, const std::string& actual);
