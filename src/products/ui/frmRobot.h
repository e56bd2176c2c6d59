#pragma once

#include "products/ui/BaseForm.h"

class QLineEdit;

namespace kv {

class TListeSayfasi;
class TSirketBaglanti;

// "Robot Kelime Kayıtları": the search-word corrections of tb_robot. A correct word typed in
// "Doğru Kelime" loads its row or starts a new one; "Yanlış Kelimeler" holds its wrong spellings.
class TfrmRobot : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfrmRobot(TSirketBaglanti& db, QWidget* parent = nullptr);

    void edtDogruExit();
    void qryRobotDblClick(); // the focused row of the overview
    TListeSayfasi* liste() const { return m_liste; }

protected:
    void showEvent(QShowEvent* olay) override;
    void eklendi() override;
    void kaydedildi() override;
    void silindi() override;
    void vazgecildi() override;

private:
    void listeyiOku();
    void kayitGoster();
    void sonrasi();

    TSirketBaglanti& m_db;
    TKayitKumesi* m_kayit;
    QLineEdit* m_edtDogru;
    QLineEdit* m_edtYanlis;
    TListeSayfasi* m_liste;
};

} // namespace kv
