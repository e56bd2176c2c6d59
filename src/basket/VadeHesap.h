#pragma once

#include <QDate>
#include <QList>

namespace kv {

// Average due date ("adat") of a set of payments: amounts with their due dates, weighted
// by amount against a base date. Amounts are kept in hundredths so the running sums and the
// half-to-even rounding of the average days are exact.
class TVadeHesap
{
public:
    struct Satir
    {
        int incKeyNo = 0;
        QDate vade;
        qint64 tutarKurus = 0;
        qint64 toplamKurus = 0; // running total up to this row
        int gun = 0;            // running average days
        QDate ortVade;          // running average due date
        double tutar() const { return tutarKurus / 100.0; }
        double toplam() const { return toplamKurus / 100.0; }
    };

    explicit TVadeHesap(const QDate& bazTarihi = QDate::currentDate());

    const QDate& bazTarihi() const { return m_baz; }
    // A new base date recomputes every row.
    void setBazTarihi(const QDate& baz);

    // Appends an entry; an amount of 0 or less is not entered (returns false).
    bool ekle(const QDate& vade, double tutar);
    // Removes the row at index and recomputes the rest; false when there is no such row.
    bool sil(int index);
    // Empties the list; the entry counter goes on.
    void temizle();

    const QList<Satir>& satirlar() const { return m_satirlar; }

    // What the summary boxes show: the values of the last computed row. They are kept when
    // the last row is removed, and set to zero by temizle().
    double gosterilenToplam() const { return m_gosterilenToplam; }
    int gosterilenGun() const { return m_gosterilenGun; }
    QDate gosterilenOrtVade() const { return m_gosterilenOrtVade; }

    // Nearest whole number of pay / payda (payda > 0), halves to the even neighbour.
    static qint64 yuvarlaYariCift(qint64 pay, qint64 payda);

private:
    void hesapla(Satir& s);
    void yenidenHesapla();

    QDate m_baz;
    QList<Satir> m_satirlar;
    int m_sayac = 0;
    qint64 m_T = 0; // sum of amounts, hundredths
    qint64 m_W = 0; // sum of days x amount, hundredths
    double m_gosterilenToplam = 0;
    int m_gosterilenGun = 0;
    QDate m_gosterilenOrtVade;
};

} // namespace kv
