#pragma once

#include <QString>

namespace kv {

// Where the remembered login password is kept: the operating system's key store, never the
// settings file beside the program.
class ISifreKasasi
{
public:
    virtual ~ISifreKasasi() = default;
    // Empty when passwords can be kept here; else why not, in the user's words.
    virtual QString engel() = 0;
    virtual QString oku() = 0; // empty when none is kept
    virtual bool yaz(const QString& sifre) = 0;
    virtual void sil() = 0;
};

// The operating system's key store (Secret Service or KWallet here, the credential store on
// Windows) through QtKeychain; one entry per installation, named by its settings file.
class TSistemSifreKasasi : public ISifreKasasi
{
public:
    explicit TSistemSifreKasasi(const QString& anahtar);

    QString engel() override;
    QString oku() override;
    bool yaz(const QString& sifre) override;
    void sil() override;

    static QString kasaYokMetni();

private:
    QString m_anahtar;
    int m_durum = -1; // -1 not asked yet, 0 usable, 1 not usable
};

} // namespace kv
