#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kv {

class TGridGrafigi;
class TListeSayfasi;

// One analysis tab: the month pair and "Getir" above, the grid and its chart side by side.
struct TAnalizSekmesi
{
    QWidget* sayfa = nullptr;
    QHBoxLayout* ust = nullptr;
    QComboBox* bas = nullptr;
    QComboBox* bit = nullptr;
    QPushButton* getir = nullptr;
    TGridGrafigi* grafik = nullptr;
};

// Object names carry the prefix: cmb<onek>Baslangic, cmb<onek>Bitis, btn<onek>Getir, chart<onek>.
// Without months only "Getir" stands above.
TAnalizSekmesi analizSekmesi(const QString& onek, TListeSayfasi* liste, const QString& kategori, const QString& deger,
                             QWidget* ust, bool aylarla = true);

// The brand sales grid ("MARKA", "SATIŞ TUTARI") with its "Toplam" footer.
TListeSayfasi* markaListesi(const QString& ad, QWidget* ust);

} // namespace kv
