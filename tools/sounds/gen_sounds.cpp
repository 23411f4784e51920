// Synthesises the game's wave files (22050 Hz, 16-bit mono) into a folder:
// an opening chime, a shuffle, four tile clacks, four takes, a pass knock and
// a click. Deterministic, so every build writes the same files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Repeatable noise in [-1, 1).
struct Noise {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / (1 << 23) - 1.0;
    }
};

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// Adds a decaying sine (a struck, ringing body) at time t0.
void addTone(Samples& s, double t0, double freq, double amp, double decay, double length) {
    auto start = static_cast<std::size_t>(t0 * kRate);
    auto n = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.004);
        s[start + i] += amp * attack * std::exp(-t * decay) * std::sin(2 * kPi * freq * t);
    }
}

// Adds a short burst of low-passed noise (the contact of two tiles).
void addClick(Samples& s, double t0, double amp, double length, double smooth, Noise& noise) {
    auto start = static_cast<std::size_t>(t0 * kRate);
    auto n = static_cast<std::size_t>(length * kRate);
    double low = 0;
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        low += smooth * (noise.next() - low);
        double env = std::exp(-static_cast<double>(i) / n * 5);
        s[start + i] += amp * env * low;
    }
}

void write(const std::string& path, const Samples& s) {
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double fade = std::min(1.0, static_cast<double>(s.size() - i) / (0.01 * kRate));
        double v = std::max(-1.0, std::min(1.0, s[i] * fade));
        pcm[i] = static_cast<std::int16_t>(v * 32000);
    }
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, kRate);
    u32(o, kRate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    if (!o)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

Samples chime() {
    Samples s = silence(0.9);
    const double notes[] = {784.0, 987.8, 1174.7, 1568.0};
    for (int k = 0; k < 4; ++k) {
        addTone(s, 0.07 * k, notes[k], 0.22, 5.0, 0.8);
        addTone(s, 0.07 * k, notes[k] * 2, 0.05, 9.0, 0.5);
    }
    return s;
}

Samples shuffle() {
    Samples s = silence(0.75);
    Noise noise{7};
    for (int k = 0; k < 14; ++k) {
        double t = 0.02 + 0.048 * k + 0.012 * noise.next();
        addClick(s, t, 0.55, 0.035, 0.35, noise);
        addTone(s, t, 1500 + 300 * noise.next(), 0.12, 90, 0.04);
    }
    return s;
}

// A tile laid on the table: a bright clack with a short ring; k varies the pitch.
Samples clack(int k) {
    Samples s = silence(0.16);
    Noise noise{static_cast<std::uint32_t>(100 + k)};
    addClick(s, 0, 0.8, 0.02, 0.6, noise);
    addTone(s, 0, 2100 + 170.0 * k, 0.35, 60, 0.14);
    addTone(s, 0, 3300 + 240.0 * k, 0.12, 90, 0.1);
    return s;
}

// A tile taken into the hand: softer and lower.
Samples take(int k) {
    Samples s = silence(0.12);
    Noise noise{static_cast<std::uint32_t>(200 + k)};
    addClick(s, 0, 0.45, 0.03, 0.25, noise);
    addTone(s, 0, 950 + 110.0 * k, 0.3, 70, 0.1);
    return s;
}

// Two knocks on the table.
Samples knock() {
    Samples s = silence(0.3);
    Noise noise{300};
    for (double t : {0.0, 0.13}) {
        addClick(s, t, 0.5, 0.03, 0.15, noise);
        addTone(s, t, 330, 0.5, 40, 0.15);
        addTone(s, t, 660, 0.15, 60, 0.1);
    }
    return s;
}

Samples bip() {
    Samples s = silence(0.07);
    addTone(s, 0, 1320, 0.35, 30, 0.07);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    write(dir + "/abre.wav", chime());
    write(dir + "/embaralha.wav", shuffle());
    for (int k = 1; k <= 4; ++k) {
        write(dir + "/joga" + std::to_string(k) + ".wav", clack(k));
        write(dir + "/pega" + std::to_string(k) + ".wav", take(k));
    }
    write(dir + "/passou.wav", knock());
    write(dir + "/bip.wav", bip());
    return 0;
}
