#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// Who is logged in and which customer account (cari) is being served. One instance for the
// whole run, owned by the main window. Plain data: loading it is the job of TMusteriBaglami.
class TProgramUser
{
public:
    int KullaniciTipi = 0;
    QString KullaniciKodu;
    QString CariKodu;
    QString Cariisim;
    QString PlasiyerKodu;
    QString Plasiyermi = QStringLiteral("H");
    QString CariPlasiyerKodu;
    QString Durumu;
    int TerninalNo = 0;
    bool CariIsEkIskonto = true;
    QString KosulKodu;
    QString KosulRaporKodu;
    double Genel1 = 0;
    double Genel2 = 0;
    double Genel3 = 0;
    QStringList CariStokKisit;
    QStringList PlasiyerCariKisit;
    double SatisCarpan = 1.0;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    bool PesinCari = false;
    bool OdemeyeYonlendir = false;

    bool plasiyerMi() const { return Plasiyermi == QLatin1String("E"); }
    // Who recorded a row: the representative code for representatives, else the customer code.
    QString kaydeden() const { return plasiyerMi() ? PlasiyerKodu : CariKodu; }
};

} // namespace kv
