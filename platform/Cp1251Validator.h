#pragma once
// Lets into an edit field only text that Windows-1251 can hold, for fields
// whose text goes into the program's files.
#include <QValidator>

class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
