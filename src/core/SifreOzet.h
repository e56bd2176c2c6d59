#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// The bytes of a text in the Turkish Windows code page (1254). Characters the code page
// lacks become '?', as the Windows conversion does.
QByteArray Cp1254Baytlari(const QString& metin);

// Digest under which passwords are stored and compared by the server: MD5 over the
// Windows-1254 bytes, 32 upper-case hexadecimal digits.
QString SifreOzet(const QString& sifre);

} // namespace kv
