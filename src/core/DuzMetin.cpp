#include "core/DuzMetin.h"

namespace kv {

QString duzMetinIpucu(const QString& metin)
{
    // Without a tag Qt never takes it for rich text: it is shown as it is.
    if (!metin.contains(QLatin1Char('<')))
        return metin;
    QString html = metin.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + html + QStringLiteral("</p>");
}

} // namespace kv
