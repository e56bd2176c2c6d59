#pragma once

#include "core/TurkceSayi.h"

#include <QString>
#include <QVariant>

namespace kv {

// The five amounts of the totals box, combined from the four outputs of the basket
// procedure without rounding; the boxes show two decimals.
struct TSepetToplamlari
{
    double brutTutar = 0;
    double iskonto = 0;
    double satirIskTutar = 0;
    double araToplam = 0;
    double kdv = 0;
    double genelToplam = 0;

    // NULL or empty outputs read as 0.
    static TSepetToplamlari ciktilardan(const QVariant& brutTutar, const QVariant& satirIsk,
                                        const QVariant& toplamIsk, const QVariant& kdv);
};


} // namespace kv
