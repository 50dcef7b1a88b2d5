#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <string>

#include <langinfo.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool install(QCoreApplication *application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(application);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool installTranslations(QCoreApplication *application)
{
    install(application, u"izpit_bg"_s, u":/i18n"_s);
    return install(application, u"qtbase_bg"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Qt reads and writes the system's texts (arguments, file names, messages) as
// UTF-8, and from 6.5 switches a locale of another character set to its UTF-8
// form itself, saying so in four lines on standard error. The same switch made
// first, through the environment Qt reads, leaves it nothing to say: the
// character type becomes the UTF-8 form of the locale's, or C.UTF-8; the
// language, numbers and dates stay as they are set.
void switchToUtf8Locale()
{
    const bool environmentApplies = std::setlocale(LC_ALL, "") != nullptr;
    const std::string codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8" || codeset == "utf8")
        return;
    // "bg_BG.CP1251" or "de_DE@euro": the language, then the character set
    // or a variant.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    const std::string language = locale.substr(0, locale.find_first_of(".@"));
    for (const std::string &name : {language + ".UTF-8", std::string("C.UTF-8")}) {
        if (std::setlocale(LC_CTYPE, name.c_str())) {
            // LC_ALL rules over LC_CTYPE; and where the environment names a
            // locale this machine lacks, none of it applies, and the whole
            // process runs in C, which becomes C.UTF-8.
            const bool whole = !environmentApplies || !qEnvironmentVariableIsEmpty("LC_ALL");
            qputenv(whole ? "LC_ALL" : "LC_CTYPE", QByteArray::fromStdString(name));
            return;
        }
    }
}
