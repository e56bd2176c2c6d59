#pragma once

#include "basket/SepetToplam.h"
#include "db/SirketBaglanti.h"

#include <QString>
#include <optional>

namespace kv {

class TProgramUser;

// Which lines the basket page shows, sends and approves: the lines this user wrote on this
// workstation, or every line of the customer.
enum class TSepetKapsami { Kullanici = 0, Tumu = 1 };

// One basket line as written by the add-to-basket flow (and by the other features that put
// products into the basket with their own values).
struct TSepetSatiri
{
    QString cariKodu;
    QString stokKodu;
    double miktar = 0;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 0;
    double cepIsk = 0;
    QString kayitId;
    QString spNot;

    // Writer fields from the logged-in user: the line passes to whoever writes it.
    static TSepetSatiri kullanicidan(const TProgramUser& kullanici);
};

// The customer's line of a product as it is in tb_sepet: what the quantity dialog starts from.
struct TMevcutSatir
{
    qint64 kayitNumarasi = 0; // inckeyno
    double miktar = 0;
    double cepIsk = 0;
    QString kayitId;          // who wrote it last
    QString spNot;
};

// The served customer's basket in tb_sepet: reload through ap_Sepet with its totals,
// approvals, removal and the write of one product's line.
class TSepet
{
public:
    TSepet(TSirketBaglanti& db, const TProgramUser& kullanici);

    TSepetKapsami kapsam() const { return m_kapsam; }
    void setKapsam(TSepetKapsami k) { m_kapsam = k; }
    bool tumu() const { return m_kapsam == TSepetKapsami::Tumu; }

    // Reload (actSepetOpenExecute): the rows and the four outputs of ap_Sepet. Errors of the
    // call propagate and leave the previous rows and totals.
    void yukle();
    bool acik() const { return m_acik; }
    const TSonuc& satirlar() const { return m_satirlar; }
    const TSepetToplamlari& toplamlar() const { return m_toplamlar; }
    // actSepetAltBosaltExecute: the five shown totals to 0 (the hidden line discount stays).
    void toplamlariSifirla();

    // One line's approval, written back bound to its key.
    void onayYaz(qint64 inckeyno, bool onay);
    // Every line of the customer in the current scope.
    void tumunuOnayla(bool onay);
    // Log row and delete of the line at row, in one transaction.
    void satirSil(int row);

    // The customer's line of the product (the basket is shared by everyone serving the
    // customer), or none.
    static std::optional<TMevcutSatir> mevcutSatir(TSirketBaglanti& db, const QString& cariKodu,
                                                   const QString& stokKodu);

    // ArayaGirdi: the caller saw no line, but another terminal added one meanwhile.
    // Gitti: the line the caller saw was ordered or removed meanwhile.
    // In both cases nothing is written; the caller tells the user.
    enum class TYazim { Eklendi, Guncellendi, ArayaGirdi, Gitti };
    // Writes the customer's line of the product: updates the line read before (kayitNumarasi),
    // or, with 0, inserts one when the customer still has none. Each is one statement, so two
    // terminals never make two lines of one product, and neither overwrites nor re-creates a
    // line it has not seen.
    TYazim satirYaz(const TSepetSatiri& satir, qint64 kayitNumarasi = 0);
    static TYazim satirYaz(TSirketBaglanti& db, const TSepetSatiri& satir, qint64 kayitNumarasi = 0);

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    TSepetKapsami m_kapsam = TSepetKapsami::Kullanici;
    bool m_acik = false;
    TSonuc m_satirlar;
    TSepetToplamlari m_toplamlar;
};

} // namespace kv
