#pragma once

#include <QPixmap>

namespace kv {

// The program's own pictures, drawn once on first use.
enum class TResim { Olumlu, Dikkat, Uyari, Soru, Sepet, Logo };
QPixmap ProgramResmi(TResim resim, int boyut = 48);

} // namespace kv
