#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace kv {

class TKayitKumesi;

// The base maintenance window: maximised, a button column "İşlemler" on the left ("Kayıt Ekle",
// "Kayıt Sil", "Kaydet", "Vazgeç") acting on one editable record set, the window's own fields on
// the right. While a record is edited or inserted only "Kaydet" and "Vazgeç" work; otherwise only
// "Kayıt Ekle" and "Kayıt Sil"; with the set closed none. Enter in a field moves to the next one.
class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);

    TKayitKumesi* qryKayit() const { return m_kayit; }
    void btnEkleClick();
    void btnSILClick();
    void btnKAYDETClick();
    void btnVAZGECClick();

protected:
    // The record set the buttons act on (owned by the caller, usually the window).
    void setKayit(TKayitKumesi* kayit);
    // Where the window puts its fields and lists.
    QVBoxLayout* icerik() const { return m_icerik; }
    void butonlariAyarla();

    // After the button's action on the record set.
    virtual void eklendi() {}
    virtual void kaydedildi() {}
    virtual void silindi() {}
    virtual void vazgecildi() {}

    void keyPressEvent(QKeyEvent* olay) override;

private:
    TKayitKumesi* m_kayit = nullptr;
    QVBoxLayout* m_icerik;
    QPushButton* m_btnEkle;
    QPushButton* m_btnSil;
    QPushButton* m_btnKaydet;
    QPushButton* m_btnVazgec;
};

} // namespace kv
