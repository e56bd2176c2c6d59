#pragma once

#include <QString>

namespace kv {

struct TBaglantiAyari;

// The ODBC connection string of the SQL Server connection, and the application name by
// which the server tells the terminals' connections apart.
class TOdbcBaglantiMetni
{
public:
    // "DRIVER={FreeTDS};SERVER=...;PORT=...;DATABASE=...;UID=...;PWD=...;APP=...;ClientCharset=UTF-8;TDS_Version=7.4;
    // Encryption=require" (a driver other than FreeTDS gets "SERVER=host,port", no ClientCharset and its own
    // "Encrypt=yes;TrustServerCertificate=no").
    static QString olustur(const TBaglantiAyari& ayar);
    // One value in the connection-string syntax: brace-quoted (inner '}' doubled) when it
    // holds a character that could end it or start another key.
    static QString deger(const QString& v);
    // Login code + ".t" + terminal number + ".v" + the dotted version (empty when unknown).
    static QString uygulamaAdi(const QString& girisKodu, int terminalNo, const QString& surum);
    // The program's own version, four numbers joined by points.
    static QString programSurumu();
};

} // namespace kv
