#pragma once

#include "products/UrunBelgeleri.h"

#include <QDialog>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kv {

class IUrunListesi;

// One picture page: the picture fitted to the page, or at its actual size; a click switches.
class TResimSayfasi : public QScrollArea
{
    Q_OBJECT
public:
    TResimSayfasi(const QPixmap& resim, QWidget* parent = nullptr);
    bool gercekBoyut() const { return m_gercek; }
    void degistir();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void goster();
    QPixmap m_resim;
    QLabel* m_etiket;
    bool m_gercek = false;
};

// "Stok Resim": every picture and document of a product, one page each; "Geri" and "İleri"
// step through the caller's list.
class TfrmResim : public QDialog
{
    Q_OBJECT
public:
    TfrmResim(TSirketBaglanti& db, const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste,
              QWidget* parent = nullptr);
    ~TfrmResim() override;

    QTabWidget* sayfalar() const { return m_pcResim; }
    // Opens a document written to a temporary file (the system's viewer; tests replace it).
    std::function<void(const QString& dosya)> belgeAc;
    // Asks where a document that is not opened here is saved (the file dialog; tests replace it).
    std::function<QString(const QString& onerilenAd)> belgeDosyasiSor;

    void btnGeriClick();
    void btnIleriClick();

private:
    void resimleriYukle();
    void adim(int yon);
    QWidget* belgeSayfasi(const TUrunBelgesi& b, int n);
    void belgeKaydet(const QByteArray& veri, const QString& onerilenAd);

    TSirketBaglanti& m_db;
    IUrunListesi* m_liste;
    QLineEdit* m_edtStokKodu;
    QLineEdit* m_edtStokAdi;
    QPushButton* m_btnGeri;
    QPushButton* m_btnIleri;
    QTabWidget* m_pcResim;
    std::vector<std::unique_ptr<TGeciciBelge>> m_geciciler; // removed when the window goes
};

} // namespace kv
