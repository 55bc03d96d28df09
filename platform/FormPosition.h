#pragma once
// A form's position "centred on the screen".
class QWidget;

void centreOnScreen(QWidget* form);
