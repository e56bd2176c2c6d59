#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace kv::demo {

// Small deterministic generator (splitmix64): the same seed gives the same demo data on
// every platform and compiler, which std:: distributions do not promise.
class TRastgele
{
public:
    explicit TRastgele(quint64 tohum) : m_s(tohum) {}

    quint64 sonraki()
    {
        quint64 z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int sayi(int n) { return n <= 0 ? 0 : int(sonraki() % quint64(n)); }
    // a .. b inclusive
    int aralik(int a, int b) { return a + sayi(b - a + 1); }
    // [0, 1)
    double oran() { return double(sonraki() >> 11) * (1.0 / 9007199254740992.0); }
    bool yuzde(int p) { return sayi(100) < p; }
    template <typename T, std::size_t N>
    T sec(const T (&dizi)[N]) { return dizi[sayi(int(N))]; }

private:
    quint64 m_s;
};

} // namespace kv::demo
