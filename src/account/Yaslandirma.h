#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kv {

class TSirketBaglanti;

// One account movement as the ageing walk reads it (oldest first).
struct TYaslandirmaHareketi
{
    QDateTime tarih;
    QString belgeNo;
    QString aciklama;
    QDateTime vade; // invalid when the ERP left it empty
    double borc = 0;
    double alacak = 0;
};

// One open debit of the report.
struct TYaslandirmaSatiri
{
    QDateTime tarih;
    QString fisno;
    QString aciklama;
    QDateTime vade;
    double tutar = 0;
    double gun = 0;  // days past due, negative before the due date
    double adat = 0; // tutar x gun
    int key = 0;
};

struct TYaslandirmaBasligi
{
    QString cariKod;
    QString cariIsim;
    QString adres1;
    QString il;
    QString ilce;
    QString tel1;
    double borctoplami = 0;
    double adattoplam = 0;
    double gun = 0; // weighted days past due, a whole number
};

struct TYaslandirma
{
    TYaslandirmaBasligi baslik;
    QList<TYaslandirmaSatiri> satirlar;
};

// Rounds to the cent, a decimal half to the even cent (0.125 -> 0.12, 0.135 -> 0.14).
double kurusaYuvarla(double deger);
// Rounds to a whole number, a half to the even one.
double tamaYuvarla(double deger);

// Days from the due date to today: positive when overdue, negative before it; whole days
// between the two moments, the fraction dropped.
int gecikmeGunu(const QDateTime& vade, const QDate& bugun);

// Spreads the debt over the newest debits (payments settled the oldest ones) and weights
// it by days past due. A movement without a due date ages from its own date.
TYaslandirma yaslandir(const QList<TYaslandirmaHareketi>& eskidenYeniye, double borc, const QDate& bugun);

// The customer block of the printed reports (code, name, address, phone).
TYaslandirmaBasligi cariBlokuOku(TSirketBaglanti& db, const QString& cariKodu);

// YaslandirmaRaporu(C, D): reads the customer and its movements from the company database.
class TYaslandirmaRaporu
{
public:
    explicit TYaslandirmaRaporu(TSirketBaglanti& db) : m_db(db) {}
    TYaslandirma hesapla(const QString& cariKodu, double borc, const QDate& bugun = QDate::currentDate());

private:
    TSirketBaglanti& m_db;
};

} // namespace kv
