#pragma once
// The check boxes of the black settings form: white captions read whole in
// their designed boxes, ticks dark on the white box.
class QWidget;

void dressCheckBoxes(QWidget* form);
