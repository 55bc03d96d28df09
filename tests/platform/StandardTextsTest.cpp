/*
 * Checks that installRussianStandardTexts gives Qt's own widget strings Russian translations, then
 * removes every translator the application owns so later tests see untranslated texts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "StandardTexts.h"

namespace {

TEST(StandardTexts, QtsOwnMenusAndButtonsSpeakRussian) {
    installRussianStandardTexts(*QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste").toStdString(), "В&ставить");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Перейти к:");
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
}

}  // namespace
