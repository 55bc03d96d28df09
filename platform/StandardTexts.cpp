#include "StandardTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installRussianStandardTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // Without the translations installed Qt's English stays: still usable.
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        delete translator;
}
