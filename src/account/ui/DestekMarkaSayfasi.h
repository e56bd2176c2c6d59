#pragma once

#include "account/PlasiyerAnaliz.h"

#include <QWidget>

class QComboBox;

namespace kv {

class TListeSayfasi;

// The sales-support desk's brand sales of one chosen representative.
class TDestekMarkaSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit TDestekMarkaSayfasi(TSirketBaglanti& db, QWidget* parent = nullptr);

    // Reads the representatives again; an empty answer keeps the list, a choice still listed stays.
    void plasiyerleriDoldur();
    // Nothing is read until a representative is chosen.
    void markaGetir();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TPlasiyerAnaliz m_analiz;
    QComboBox* m_plasiyer;
    QComboBox* m_bas;
    QComboBox* m_bit;
    TListeSayfasi* m_marka;
};

} // namespace kv
