#pragma once

#include "signin/GirisEkrani.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

// The login dialog shown at the first showing of the main window.
class TfrmGirisEkrani : public QDialog
{
    Q_OBJECT
public:
    TfrmGirisEkrani(TGirisEkrani& giris, QWidget* parent = nullptr);

    // The login picture: the web picture when asked for and reachable, else the built-in one.
    // Empty web address: built-in only.
    void resimYukle(const QString& webAdresi, const QString& programKlasoru);
    static QPixmap yerlesikResim();

    // Outside help program, started by full path.
    QString yardimProgrami;

    bool GirisYapildi() const { return m_giris.GirisYapildi; }
    bool SifreDegismeli() const { return m_giris.SifreDegismeli; }
    // Results 2, 3 and 8, "Vazgeç" and a closing without login: the program must end.
    bool programBitmeli() const { return m_bitir || !m_giris.GirisYapildi; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void girisTikla();
    void yardimTikla();
    void kapanis();

    TGirisEkrani& m_giris;
    bool m_girisIle = false;
    bool m_bitir = false;
    bool m_kapandi = false;

    QLabel* ImageLogo;
    QLabel* lblVersiyon;
    QLineEdit* edtKullaniciKodu;
    QLineEdit* edtKullaniciSifre;
    QCheckBox* chkLocal;
    QCheckBox* chkSifre;
    QPushButton* btnEvet;
    QPushButton* btnHayir;
    QLabel* LinkLabel;
};

} // namespace kv
