#pragma once

#include "db/SirketBaglanti.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace kv {

class IUrunListesi;

// One page of the picture window: a picture (BMP, JPG/JPEG, PNG) or another document.
struct TUrunBelgesi
{
    QString uzanti; // the file's extension in lower case, letters and digits only ("pdf")
    QByteArray veri;
    bool resim = false;
    QString ad; // the stored file name without any folder, for "Farklı Kaydet"
};

// May a document of this kind be handed to the system to open? Only kinds that cannot carry
// code: PDF, pictures, plain text and office files without macros. Anything else is only saved.
bool sistemleAcilabilir(const QString& uzanti);

// The product record's own picture first, then the ERP's documents of the product in the order
// they were stored.
QList<TUrunBelgesi> urunBelgeleri(TSirketBaglanti& db, const QString& stokKodu);

// The extension of a stored file name, safe to put on a file of our own: letters and digits,
// at most 8, lower case; empty when there is none.
QString guvenliUzanti(const QString& dosyaAdi);

// A document written to a temporary file under a name of our own ("kervan-belge-XXXXXX.<ext>"),
// removed when this object goes.
class TGeciciBelge
{
public:
    TGeciciBelge(const QByteArray& veri, const QString& uzanti);
    ~TGeciciBelge();
    TGeciciBelge(const TGeciciBelge&) = delete;
    TGeciciBelge& operator=(const TGeciciBelge&) = delete;
    QString dosya() const;

private:
    std::unique_ptr<QTemporaryFile> m_dosya;
};

// Steps the caller's list one row back (-1) or forward (+1), staying on the first and the last
// row; the new current row.
int urunListesindeAdim(IUrunListesi& liste, int yon);

// The messaging page for the representative's mobile number: the installation's address with
// the query key "phone" = "9" + the number without blanks. None unless the address is an
// absolute http/https address and a number is given.
std::optional<QUrl> mesajAdresi(const QString& taban, const QString& cep);

} // namespace kv
