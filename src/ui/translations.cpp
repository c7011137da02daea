/*
 * Installs the program's catalogue and Qt's into the application and routes the core's texts
 * through them, keeping the translators in function-local statics that outlive their installation.
 * Each InstallTranslations call first uninstalls and frees what the previous call put in, so
 * calling it again switches language; CurrentLanguage reports what the last call loaded.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "model/translate.h"

namespace korvane::ui {

namespace {

std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& currentLanguage() {
    static QString language;
    return language;
}

// The core's texts through the catalogues installed in the application.
std::string coreTranslator(const char* context, const char* source) {
    const QString text = QCoreApplication::translate(context, source);
    // An unchanged text means no catalogue had one, and the core is given an empty result in that
    // case.
    if (text == QString::fromUtf8(source)) return {};
    return text.toStdString();
}

void removeInstalled() {
    for (auto* slot : {&programTranslator(), &qtTranslator()}) {
        // Uninstalled before reset, so the application never keeps a pointer to a freed
        // translator.
        if (*slot) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    currentLanguage().clear();
}

}  // namespace

QString InstallTranslations(const QLocale& locale) {
    removeInstalled();
    // Set before the C check, so the core's texts go through it even when no catalogue is
    // installed and then all come back empty.
    setTranslator(&coreTranslator);
    if (locale.language() == QLocale::C) return {};

    auto program = std::make_unique<QTranslator>();
    // Looks for korvane_<language> in the resource folder :/i18n; when none loads, Qt's catalogue
    // is not tried either and the window stays English.
    if (!program->load(locale, QStringLiteral("korvane"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        return {};
    QCoreApplication::installTranslator(program.get());
    // The loaded catalogue's language without its region, so "pt_BR" gives "pt".
    currentLanguage() = program->language().section(QLatin1Char('_'), 0, 0);
    programTranslator() = std::move(program);

    // Qt's own texts: qtbase where Qt ships it for the language, else the
    // older catalogue that holds all of Qt.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtDir) ||
        qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtDir)) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return currentLanguage();
}

QLocale UserLocale() {
    // The first of these that is set decides: after cutting an encoding (".UTF-8") or an "@"
    // modifier, C or POSIX forces the C locale, and any other value falls through to
    // QLocale::system().
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty()) continue;
        const QByteArray locale = value.split('.').first().split('@').first();
        if (locale == "C" || locale == "POSIX") return QLocale::c();
        break;
    }
    return QLocale::system();
}

QString CurrentLanguage() {
    return currentLanguage();
}

}  // namespace korvane::ui
