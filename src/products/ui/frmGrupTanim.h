#pragma once

#include "products/UrunGrubu.h"

#include <QDialog>
#include <functional>

class QTableWidget;
class QTableWidgetItem;

namespace kv {

// Group maintenance: the groups on the left, the members of the focused group on the right.
// A row is written the moment it is saved (Enter after editing a cell, or "Kaydet").
class TfrmGrupTanim : public QDialog
{
    Q_OBJECT
public:
    TfrmGrupTanim(TSirketBaglanti& db, TGrupTuru tur, QWidget* parent = nullptr);

    QTableWidget* gruplar() const { return m_grup; }
    QTableWidget* uyeler() const { return m_uye; }
    // The product lookup of the member's code cell (the lookup dialog; tests drive it).
    std::function<QString()> stokSec;

    void grupEkle();
    void grupSil();
    void uyeEkle();
    void uyeSil();
    void vazgec();
    void btnStokRehberClick();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void gruplariYukle(qint64 secili);
    void uyeleriYukle(qint64 seciliKey);
    qint64 seciliGrup() const;
    void grupDegisti(QTableWidgetItem* item);
    void uyeDegisti(QTableWidgetItem* item);

    TUrunGrubu m_veri;
    QTableWidget* m_grup;
    QTableWidget* m_uye;
    TSonuc m_adlar;
    bool m_yukleniyor = false;
    qint64 m_uyeGrubu = -1;
};

class TfrmMuadil : public TfrmGrupTanim
{
    Q_OBJECT
public:
    TfrmMuadil(TSirketBaglanti& db, QWidget* parent = nullptr);
};

class TfrmTamamlayici : public TfrmGrupTanim
{
    Q_OBJECT
public:
    TfrmTamamlayici(TSirketBaglanti& db, QWidget* parent = nullptr);
};

} // namespace kv
