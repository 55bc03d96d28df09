/*
 * Accepts the text when `fitsCp1251` holds for it; otherwise it rejects the edit outright as
 * Invalid and never returns Intermediate.
 */
#include "Cp1251Validator.h"

#include "QtText.h"

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
    return fitsCp1251(input) ? Acceptable : Invalid;
}
