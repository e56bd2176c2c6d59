#pragma once

#include <QString>
#include <stdexcept>

namespace kv {

// Base of every error the program raises itself. Carries the text shown to the user and
// the class name reported in the error window.
class TKervanHata : public std::runtime_error
{
public:
    explicit TKervanHata(const QString& message, const char* className = "TKervanHata")
        : std::runtime_error(message.toStdString()), m_message(message), m_className(className)
    {
    }
    const QString& message() const { return m_message; }
    const char* className() const { return m_className; }

private:
    QString m_message;
    const char* m_className;
};

// A statement or connection failure; the message is the database client's own text,
// so the lost-connection markers can be recognised in it.
class TVeritabaniHata : public TKervanHata
{
public:
    explicit TVeritabaniHata(const QString& message, const QString& statement = {})
        : TKervanHata(message, "EOleException"), m_statement(statement)
    {
    }
    const QString& statement() const { return m_statement; }

protected:
    TVeritabaniHata(const QString& message, const QString& statement, const char* className)
        : TKervanHata(message, className), m_statement(statement)
    {
    }

private:
    QString m_statement;
};

// Another terminal held the database's write lock longer than the statement may wait. The
// message is the user's (Turkish, with what to do); the engine's own text goes to the log.
class TVeritabaniMesgul : public TVeritabaniHata
{
public:
    TVeritabaniMesgul(const QString& motorMetni, const QString& statement)
        : TVeritabaniHata(kullaniciMetni(), statement, "EVeritabaniMesgul"), m_motorMetni(motorMetni)
    {
    }
    const QString& motorMetni() const { return m_motorMetni; }

    static QString kullaniciMetni()
    {
        return QStringLiteral("Veritabanı şu anda başka bir terminalin işlemiyle meşgul; işleminiz yapılamadı. "
                              "Birkaç saniye sonra tekrar deneyiniz. Sorun sürerse öteki terminallerde süren "
                              "işlemlerin bitmesini bekleyiniz veya sistem yöneticinize haber veriniz.");
    }

private:
    QString m_motorMetni;
};

// The link to the database is gone: the server cannot be reached or dropped the connection, or
// the embedded database file has gone, cannot be opened or is not a database. The error
// handler answers it by reconnecting.
class TBaglantiKoptu : public TVeritabaniHata
{
public:
    explicit TBaglantiKoptu(const QString& message, const QString& statement = {})
        : TVeritabaniHata(message, statement)
    {
    }
};

// The embedded database's file, or its WAL, is no longer the one at its path, or another program
// made the terminal lose its lock on it: whatever was written since is not in the file. The
// write is refused and the connection reopened; the message is the user's.
class TDosyaDegisti : public TBaglantiKoptu
{
public:
    explicit TDosyaDegisti(const QString& dosya) : TBaglantiKoptu(kullaniciMetni(dosya)) {}

    static QString kullaniciMetni(const QString& dosya)
    {
        return QStringLiteral("Veritabanı dosyası taşınmış, silinmiş ya da başka bir program tarafından açılıp "
                              "kapatılmış: %1\nSon işleminiz kaydedilmedi. Bağlantı yeniden kuruldu; lütfen "
                              "işleminizi tekrar yapınız.")
            .arg(dosya);
    }
};

// A value that cannot be converted (for example a port that is not a number).
class TDonusumHata : public TKervanHata
{
public:
    explicit TDonusumHata(const QString& message) : TKervanHata(message, "EConvertError") {}
};

// A settings value that cannot be read or deciphered.
class TAyarHata : public TKervanHata
{
public:
    explicit TAyarHata(const QString& message) : TKervanHata(message, "EAyarHata") {}
};

} // namespace kv
