#pragma once

#include "catalog/KolonAyar.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

namespace kv {

class TProgramUser;
class TProperties;
class TSirketBaglanti;

// "Ayarlar": the user's search-grid columns, the caption and multiplier of the own price column.
// Rows hold 1 (checked), 0 (unchecked) or 2 (hidden, not offered; drawn half-checked until loaded).
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT
public:
    TfrmKolonAyar(TSirketBaglanti& db, const TProgramUser& user, const TProperties& properties,
                  QWidget* parent = nullptr);

    void setKaydedildi(std::function<void()> fn) { m_kaydedildi = std::move(fn); }
    void yukle();                 // FormShow
    void btnSepeteEkleClick();    // "Kaydet"
    int satirDegeri(const QString& satirAdi) const;
    TKolonAyari ayar() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
    QLineEdit* m_edtBaslik;
    QDoubleSpinBox* m_numCarpan;
    QList<QCheckBox*> m_satirlar;
    std::function<void()> m_kaydedildi;
    bool m_yuklendi = false;
};

} // namespace kv
