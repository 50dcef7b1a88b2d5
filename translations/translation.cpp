#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
