#pragma once

#include "core/Servisler.h"

#include <QString>
#include <functional>

class QWidget;

namespace kv {

class TSirketBaglanti;
class TfrmRaporOnizleme;

// The account's service to the other features: the ageing report in a print preview.
class THesapServisi : public IHesapServisi
{
public:
    THesapServisi(TSirketBaglanti& db, std::function<QWidget*()> ustPencere)
        : m_db(db), m_ustPencere(std::move(ustPencere))
    {
    }

    // The debt is the customer's balance in the movement table; no debt, no report.
    void yaslandirmaRaporuGoster(const QString& cariKodu) override;
    // YaslandirmaRaporu(C, D) for a debt the caller worked out (D > 0). Refused while a
    // report is being built. Returns false when nothing was shown.
    bool yaslandirmaGoster(const QString& cariKodu, double borc);
    bool calisiyorMu() const { return m_calisiyor; }

private:
    TSirketBaglanti& m_db;
    std::function<QWidget*()> m_ustPencere;
    bool m_calisiyor = false;
};

} // namespace kv
