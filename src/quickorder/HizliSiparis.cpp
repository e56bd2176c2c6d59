/*
 * Classifies quick-order lines against the catalogue and puts the ready ones into the basket.
 * THizliEslestirici sends up to parcaBoyu codes per database call and resets each line's earlier
 * match. It collects the returned candidates, makes a sole candidate the line's product and calls
 * hizliSiniflandir. hizliSiniflandir decides a result from product and quantity alone, through an
 * ordered chain of checks. hizliSepeteEkle merges the Hazir lines by upper-cased stock code and
 * writes them in one call to the basket service, marking source lines Eklendi only when that write
 * succeeds.
 */
#include "quickorder/HizliSiparis.h"

#include "core/SiparisKurallari.h"
#include "core/TurkceSayi.h"
#include "db/SirketBaglanti.h"
#include "quickorder/HizliSiparisSql.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

QString tr(const char* s) { return QCoreApplication::translate("kv::THizliSiparis", s); }

// Message quantities have no group separators and use 'g' with 15 significant digits, so a whole
// number prints without a fraction part.
QString adet(double v)
{
    QLocale l = turkceYerel();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// The three flags compare a column with "LD" or 1, so any other value reads as false; muadiller
// stays empty here and eslestir fills it.
THizliUrun urunOku(const TSonuc& r, int i)
{
    THizliUrun u;
    u.stokKodu = r.text(i, QStringLiteral("stok_kodu"));
    u.stokAdi = r.text(i, QStringLiteral("stok_adi"));
    u.ureticiKodu = r.text(i, QStringLiteral("uretici_kodu"));
    u.marka = r.text(i, QStringLiteral("marka"));
    u.birim = r.text(i, QStringLiteral("olcu_br1"));
    u.stokDurum = r.text(i, QStringLiteral("stok_durum"));
    u.stokBakiye = r.real(i, QStringLiteral("stok_bakiye"));
    u.listeFiat = r.real(i, QStringLiteral("LISTE_FIAT"));
    u.netFiat = r.real(i, QStringLiteral("NETMALIYET"));
    u.minSiparis = r.integer(i, QStringLiteral("br1_payda"));
    u.koliAdedi = r.integer(i, QStringLiteral("br2_payda"));
    u.listeDisi = r.text(i, QStringLiteral("liste_disi")) == QLatin1String("LD");
    u.fiyatVar = r.integer(i, QStringLiteral("fiyat_var")) == 1;
    u.sepette = r.integer(i, QStringLiteral("sepette")) == 1;
    u.sepetMiktari = r.real(i, QStringLiteral("sepet_miktar"));
    return u;
}

} // namespace

// Parsed again from miktarMetni on every call; an empty optional when sayiOku cannot read the
// text.
std::optional<double> THizliSatir::miktar() const { return sayiOku(miktarMetni); }

QString hizliSonucAdi(THizliSonuc s)
{
    switch (s) {
    case THizliSonuc::Bekliyor: return tr("Bekliyor");
    case THizliSonuc::Hazir: return tr("Hazır");
    case THizliSonuc::MiktarOkunamadi: return tr("Miktar okunamadı");
    case THizliSonuc::MiktarFazla: return tr("Miktar sınırın üstünde");
    case THizliSonuc::KatDegil: return tr("Minimum katı değil");
    case THizliSonuc::Bulunamadi: return tr("Bulunamadı");
    case THizliSonuc::BirdenFazla: return tr("Birden fazla ürün");
    case THizliSonuc::ListeDisi: return tr("Liste dışı");
    case THizliSonuc::FiyatSifir: return tr("Fiyatı sıfır");
    case THizliSonuc::Stoksuz: return tr("Stokta yok");
    case THizliSonuc::Eklendi: return tr("Sepete eklendi");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

void hizliSiniflandir(THizliSatir& s, double enFazlaMiktar)
{
    // Cleared first so a reclassified line carries no stale suggestion; onerilenMiktar is set
    // again only on KatDegil.
    s.onerilenMiktar = 0;
    s.aciklama.clear();
    auto sonuc = [&s](THizliSonuc t, const QString& a) {
        s.sonuc = t;
        s.aciklama = a;
    };
    if (s.sonuc == THizliSonuc::Eklendi)
        return;
    // The checks run in a fixed order and the first failing one decides: matched, code,
    // candidates, one product, price row, price, off-list, quantity, multiple, stock, basket.
    if (!s.eslesti)
        return sonuc(THizliSonuc::Bekliyor, {});
    if (s.kod.trimmed().isEmpty())
        return sonuc(THizliSonuc::Bulunamadi, tr("Ürün kodu giriniz."));
    if (s.adaylar.empty())
        return sonuc(THizliSonuc::Bulunamadi, tr("Bu kodla ürün bulunamadı."));
    // Several candidates with none picked into urun yet.
    if (!s.urun)
        return sonuc(THizliSonuc::BirdenFazla,
                     tr("Kod %1 ürünle eşleşti; birini seçiniz.").arg(s.adaylar.size()));
    const THizliUrun& u = *s.urun;
    if (!u.fiyatVar)
        return sonuc(THizliSonuc::Bulunamadi, tr("Ürün listenizde bulunmuyor."));
    if (u.listeFiat == 0)
        return sonuc(THizliSonuc::FiyatSifir, tr("Fiyatı Sıfır olan ürün sipariş geçilemez..."));
    if (u.listeDisi)
        return sonuc(THizliSonuc::ListeDisi, tr("Liste dışı ürün sipariş geçilemez; teklif isteyebilirsiniz."));
    const std::optional<double> m = s.miktar();
    if (!m)
        return sonuc(THizliSonuc::MiktarOkunamadi,
                     s.miktarMetni.trimmed().isEmpty() ? tr("Miktar giriniz.")
                                                       : tr("Miktar okunamadı: \"%1\"").arg(s.miktarMetni));
    // A zero or negative quantity shares MiktarOkunamadi with unreadable text.
    if (*m <= 0)
        return sonuc(THizliSonuc::MiktarOkunamadi, tr("Miktar sıfırdan büyük olmalı."));
    if (*m > enFazlaMiktar)
        return sonuc(THizliSonuc::MiktarFazla, SiparisKurallari::miktarHatasi(*m, enFazlaMiktar));
    // The quantity dialog takes whole numbers only; a fraction is offered the nearest multiple too.
    if (*m != std::floor(*m) || !SiparisKurallari::minimumKatiMi(*m, u.minSiparis)) {
        // E.g. 10 against a minimum of 6 is not a multiple, so the line becomes KatDegil with
        // whatever enYakinKat returns; a typed 2.5 is caught by the floor test even if the minimum
        // would accept it.
        s.onerilenMiktar = SiparisKurallari::enYakinKat(*m, u.minSiparis);
        return sonuc(THizliSonuc::KatDegil,
                     tr("Sipariş miktarı minimum adedin katları olmak zorunda (minimum %1); en yakın miktar %2.")
                         .arg(SiparisKurallari::etkinMinSiparis(u.minSiparis))
                         .arg(adet(s.onerilenMiktar)));
    }
    // stoksuzKabul lets the user keep an out-of-stock product; eslestir sets it back to false on
    // every rematch.
    if (u.stoksuz() && !s.stoksuzKabul)
        return sonuc(THizliSonuc::Stoksuz, u.muadiller.empty()
                                               ? tr("Stokta yok.")
                                               : tr("Stokta yok; stokta %1 muadili var.").arg(u.muadiller.size()));
    // A product already in the basket is still Hazir; the message tells the user the basket line
    // will be set to the typed quantity.
    if (u.sepette)
        return sonuc(THizliSonuc::Hazir, tr("Sepette %1 adet var; %2 adet olarak güncellenecek.")
                                             .arg(adet(u.sepetMiktari), adet(*m)));
    sonuc(THizliSonuc::Hazir, {});
}

THizliEslestirici::THizliEslestirici(TSirketBaglanti& db, const QString& cariKodu, double enFazlaMiktar)
    : m_db(db), m_cariKodu(cariKodu), m_enFazlaMiktar(enFazlaMiktar)
{
}

// One call takes as many lines as the statement has code parameters.
static_assert(THizliEslestirici::parcaBoyu == HizliSiparisSql::kParcaBoyu);

void THizliEslestirici::eslestir(QList<THizliSatir>& satirlar, int bas, int adet)
{
    // son is capped by the list's end, the requested count and one chunk. E.g. 120 lines, bas 100,
    // adet 50: son = min(120, 150, 150) = 120, so 20 codes are sent.
    const int son = std::min({int(satirlar.size()), bas + adet, bas + parcaBoyu});
    if (bas >= son)
        return;
    TParams p;
    for (int i = bas; i < son; ++i) {
        THizliSatir& s = satirlar[i];
        // Earlier candidates are wiped so a changed code's old matches do not mix with the new
        // ones; an Eklendi line becomes Bekliyor so it is classified again.
        s.adaylar.clear();
        s.urun.reset();
        s.stoksuzKabul = false;
        s.eslesti = true;
        if (s.sonuc == THizliSonuc::Eklendi)
            s.sonuc = THizliSonuc::Bekliyor;
        // A line break inside a cell is a blank; a code no list reader would pass (a control
        // character typed into the grid, or a text longer than any code) is not looked for.
        QString kod = s.kod;
        kod.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        kod = kod.trimmed();
        bool okunur = kod.size() <= kEnUzunKod;
        for (QChar c : kod)
            okunur = okunur && c.category() != QChar::Other_Control;
        // Parameters are numbered from 1 within the chunk; an unreadable code is sent as an empty
        // string in its place, keeping the numbering aligned with the lines.
        p.append({QStringLiteral("KOD%1").arg(i - bas + 1), okunur ? kod : QString()});
    }
    // The statement always takes kParcaBoyu codes, so a short chunk's unused ones are sent empty;
    // with 20 lines, KOD21 to KOD50 are empty.
    for (int i = son - bas; i < HizliSiparisSql::kParcaBoyu; ++i)
        p.append({QStringLiteral("KOD%1").arg(i + 1), QString()});
    p.append({QStringLiteral("CARIKOD"), m_cariKodu});
    const TSonuc r = m_db.sorgu(HizliSiparisSql::eslestir(), p);
    for (int i = 0; i < r.rowCount(); ++i) {
        const int sira = r.integer(i, QStringLiteral("sira"));
        // sira is the 1-based position in the chunk; rows pointing outside [bas, son) are dropped.
        if (sira < 1 || bas + sira - 1 >= son)
            continue;
        THizliSatir& s = satirlar[bas + sira - 1];
        THizliUrun u = urunOku(r, i);
        // An eslesme 2 row is an equivalent, attached to every candidate of its line whose code
        // matches asil_kodu, ignoring case. An equivalent read before its candidate finds no match
        // and is dropped.
        if (r.integer(i, QStringLiteral("eslesme")) == 2) {
            const QString asil = r.text(i, QStringLiteral("asil_kodu"));
            for (THizliUrun& a : s.adaylar)
                if (a.stokKodu.compare(asil, Qt::CaseInsensitive) == 0)
                    a.muadiller.push_back(std::move(u));
            continue;
        }
        s.adaylar.push_back(std::move(u));
    }
    for (int i = bas; i < son; ++i) {
        THizliSatir& s = satirlar[i];
        // Only a sole candidate becomes the product; with several, urun stays empty and
        // hizliSiniflandir reports BirdenFazla.
        if (s.adaylar.size() == 1)
            s.urun = s.adaylar.front();
        hizliSiniflandir(s, m_enFazlaMiktar);
    }
}

void THizliEslestirici::hepsiniEslestir(QList<THizliSatir>& satirlar)
{
    // E.g. 120 lines are matched in three calls, starting at 0, 50 and 100.
    for (int bas = 0; bas < satirlar.size(); bas += parcaBoyu)
        eslestir(satirlar, bas, parcaBoyu);
}

THizliEklemeSonucu hizliSepeteEkle(QList<THizliSatir>& satirlar, ISepetServisi& sepet)
{
    THizliEklemeSonucu out;
    // One basket line per product: the lines of one product are added up.
    QList<TSepetTopluSatir> liste;
    // kaynak holds, per basket entry, the grid line indexes merged into it; urunSirasi maps the
    // upper-cased code to the entry index, so "abc" and "ABC" add up. E.g. indexes 2 and 5 with
    // ABC at 3 and 4 give one entry of 7 with kaynak {2, 5}.
    QList<QList<int>> kaynak;
    QHash<QString, int> urunSirasi;
    for (int i = 0; i < satirlar.size(); ++i) {
        const THizliSatir& s = satirlar.at(i);
        if (!s.hazir())
            continue;
        const QString anahtar = s.urun->stokKodu.toUpper();
        const auto it = urunSirasi.constFind(anahtar);
        if (it == urunSirasi.constEnd()) {
            urunSirasi.insert(anahtar, int(liste.size()));
            // A line classified Hazir passed the quantity checks, so miktar() is dereferenced
            // directly.
            liste.append({s.urun->stokKodu, *s.miktar()});
            kaynak.append(QList<int>{i});
        } else {
            liste[*it].miktar += *s.miktar();
            kaynak[*it].append(i);
        }
    }
    if (liste.isEmpty()) {
        out.mesaj = tr("Sepete eklenecek hazır satır yok.");
        return out;
    }
    const TSepetTopluSonuc r = sepet.sepeteSatirlarEkle(liste);
    if (!r.yazildi) {
        // hataliSatir indexes liste; kaynak maps it to the product's first grid line for the
        // message. An index out of range leaves only the service's own message.
        if (r.hataliSatir >= 0 && r.hataliSatir < kaynak.size()) {
            const THizliSatir& s = satirlar.at(kaynak.at(r.hataliSatir).constFirst());
            out.mesaj = tr("Satır %1 (%2): %3 Hiçbir satır sepete eklenmedi.")
                            .arg(s.kaynakSatir)
                            .arg(s.urun->stokKodu, r.hata);
        } else {
            out.mesaj = r.hata + tr(" Hiçbir satır sepete eklenmedi.");
        }
        out.kalan = int(satirlar.size()); // every line stays as it was
        return out;
    }
    out.yazildi = true;
    for (int g = 0; g < liste.size(); ++g) {
        // value(g) returns a default-constructed entry when the result holds fewer rows than
        // liste, rather than reading out of range.
        const TSepetTopluSonuc::TSatir& y = r.satirlar.value(g);
        ++out.eklenen;
        if (y.guncellendi)
            ++out.guncellenen;
        // Every merged source line gets the same message, with the summed quantity and the count
        // of lines merged.
        for (int i : kaynak.at(g)) {
            THizliSatir& s = satirlar[i];
            s.sonuc = THizliSonuc::Eklendi;
            QString a = y.guncellendi ? tr("Sepetteki %1 adet %2 adet olarak güncellendi.")
                                            .arg(adet(y.oncekiMiktar), adet(liste.at(g).miktar))
                                      : tr("%1 adet sepete eklendi.").arg(adet(liste.at(g).miktar));
            if (kaynak.at(g).size() > 1)
                a += tr(" (%1 satır birleştirildi)").arg(kaynak.at(g).size());
            s.aciklama = a;
        }
    }
    // kalan counts every line not Eklendi, including lines that were never ready.
    for (const THizliSatir& s : satirlar)
        if (s.sonuc != THizliSonuc::Eklendi)
            ++out.kalan;
    out.mesaj = tr("%1 ürün sepete eklendi (%2 sepetteki satır güncellendi); düzeltilecek %3 satır kaldı.")
                    .arg(out.eklenen)
                    .arg(out.guncellenen)
                    .arg(out.kalan);
    return out;
}

} // namespace kv
