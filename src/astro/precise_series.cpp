/*
 * Decodes the ephemeris file into a PreciseSeries and evaluates it for the planets, Pluto and the
 * Moon. ByteReader reads little-endian fields and turns any short read into one truncated flag.
 * DecodeInto walks the sections in file order, checking counts against the remaining bytes and
 * rejecting non-finite values. DecodePreciseSeries and LoadPreciseSeries leave the output empty on
 * any failure. The evaluators read only a series that decoded successfully: EvaluateVsop sums
 * VSOP87 series, PlanetEclipticJ2000 also handles Pluto's Chebyshev segments, and
 * MoonEclipticOfDate sums the Moon's periodic terms.
 */
#include "astro/precise_series.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr char kMagic[8] = {'V', 'L', 'E', 'P', 'H', 'E', 'M', '1'};
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kKmPerAu = 149597870.7;
constexpr double kJ2000 = 2451545.0;
constexpr int kMaxPlutoSegments = 4096;
constexpr int kMaxPlutoCoefficients = 64;

// Reads little-endian numbers from a byte range; a read past the end sets
// `truncated` and yields zero, so a short file is one status at the end.
struct ByteReader {
    const unsigned char* at;
    const unsigned char* end;
    bool truncated = false;

    // Once truncated, every later Take fails, so a caller can read many fields and check the flag
    // just once.
    bool Take(std::size_t n, const unsigned char*& out) {
        if (truncated || static_cast<std::size_t>(end - at) < n) {
            truncated = true;
            return false;
        }
        out = at;
        at += n;
        return true;
    }
    std::uint64_t Unsigned(std::size_t n) {
        const unsigned char* p;
        if (!Take(n, p)) return 0;
        std::uint64_t v = 0;
        // Byte i supplies bits 8i to 8i+7: the bytes 0x34, 0x12 give 0x1234.
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        return v;
    }
    // Going through the unsigned type first reinterprets the bits, so 0xFFFFFFFF reads as -1.
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }
    std::int8_t Int8() { return static_cast<std::int8_t>(static_cast<std::uint8_t>(Unsigned(1))); }
    double Double() {
        const std::uint64_t bits = Unsigned(8);
        double v;
        // Copies the 64 bits unchanged into a double; the file stores IEEE doubles in
        // little-endian order.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};

int DecodeInto(ByteReader& in, PreciseSeries& out) {
    const unsigned char* magic;
    if (!in.Take(sizeof kMagic, magic)) return kSeriesBadHeader;
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return kSeriesBadHeader;

    for (int p = 0; p < kVsopPlanets; ++p) {
        for (int c = 0; c < kVsopCoordinates; ++c) {
            for (int k = 0; k < kVsopPowers; ++k) {
                const auto n = static_cast<std::uint16_t>(in.Unsigned(2));
                // Unsigned yields 0 on a short read, so the flag, not the count, tells that the
                // file ended.
                if (in.truncated) return kSeriesTruncated;
                // Every term takes 24 bytes: a count the rest cannot hold is a short file.
                if (static_cast<std::size_t>(in.end - in.at) / 24 < n) return kSeriesTruncated;
                // The series starts at the current size of terms, so first and count address the
                // slice that the loop below appends.
                out.first[p][c][k] = static_cast<std::uint32_t>(out.terms.size());
                out.count[p][c][k] = n;
                for (int i = 0; i < n; ++i) {
                    // A braced list evaluates its elements left to right, so the three doubles are
                    // read in the file's order.
                    VsopTerm t{in.Double(), in.Double(), in.Double()};
                    if (!std::isfinite(t.amplitude) || !std::isfinite(t.phase) ||
                        !std::isfinite(t.frequency))
                        return kSeriesBadValue;
                    out.terms.push_back(t);
                }
            }
        }
    }

    for (int part = 0; part < 2; ++part) {
        const auto n = static_cast<std::uint16_t>(in.Unsigned(2));
        // A longitude term has four 8-bit multiples and two 32-bit sums (12 bytes); a latitude
        // term has only one sum (8 bytes).
        const std::size_t size = part == 0 ? 12 : 8;
        if (in.truncated || static_cast<std::size_t>(in.end - in.at) / size < n)
            return kSeriesTruncated;
        auto& list = part == 0 ? out.moonLongitude : out.moonLatitude;
        for (int i = 0; i < n; ++i) {
            MoonTerm t{};
            t.d = in.Int8();
            t.m = in.Int8();
            t.mp = in.Int8();
            t.f = in.Int8();
            t.longitude = in.Int32();
            // Latitude terms keep distance at zero from the value initialisation above.
            if (part == 0) t.distance = in.Int32();
            // The eccentricity factor is raised to |M|: only 0, 1 or 2 occur.
            if (t.m < -2 || t.m > 2) return kSeriesBadValue;
            list.push_back(t);
        }
    }

    out.plutoStart = in.Double();
    out.plutoSegmentDays = in.Double();
    out.plutoSegments = static_cast<int>(in.Unsigned(2));
    out.plutoCoefficients = static_cast<int>(in.Unsigned(2));
    if (in.truncated) return kSeriesTruncated;
    // The negated comparison rejects NaN as well as zero or negative segment lengths.
    if (!std::isfinite(out.plutoStart) || !(out.plutoSegmentDays > 0.0) ||
        !std::isfinite(out.plutoSegmentDays) || out.plutoSegments < 1 ||
        out.plutoSegments > kMaxPlutoSegments || out.plutoCoefficients < 1 ||
        out.plutoCoefficients > kMaxPlutoCoefficients)
        return kSeriesBadValue;
    const std::size_t values =
        static_cast<std::size_t>(out.plutoSegments) * 3 * out.plutoCoefficients;
    // The count is checked against the remaining bytes before reserving, so the reservation never
    // exceeds what the file can fill; at most 4096 x 3 x 64 = 786432 values.
    if (static_cast<std::size_t>(in.end - in.at) / 8 < values) return kSeriesTruncated;
    out.pluto.reserve(values);
    for (std::size_t i = 0; i < values; ++i) {
        const double v = in.Double();
        if (!std::isfinite(v)) return kSeriesBadValue;
        out.pluto.push_back(v);
    }
    // Any bytes left after Pluto's coefficients make the whole file fail.
    if (in.at != in.end) return kSeriesTrailing;
    return kSeriesOk;
}

// Sums c[0] + c[1] t + c[2] t^2 + ...: {1, 2, 3} at t = 2 gives 1 + 4 + 12 = 17.
double Poly(double t, std::initializer_list<double> c) {
    double v = 0.0, p = 1.0;
    for (double x : c) {
        v += x * p;
        p *= t;
    }
    return v;
}

}  // namespace

int DecodePreciseSeries(const unsigned char* bytes, std::size_t size, PreciseSeries& out) {
    // Cleared on entry and again on failure, so a failed decode never leaves a partly filled
    // series.
    out = PreciseSeries{};
    ByteReader in{bytes, bytes + size};
    const int status = DecodeInto(in, out);
    if (status != kSeriesOk) out = PreciseSeries{};
    return status;
}

int LoadPreciseSeries(const char* path, PreciseSeries& out) {
    out = PreciseSeries{};
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return kSeriesUnreadable;
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return kSeriesUnreadable;
    return DecodePreciseSeries(bytes.data(), bytes.size(), out);
}

// Returns the sum over powers k of t^k times the sum of A cos(phase + frequency t). It relies on
// first and count from a successful decode.
double EvaluateVsop(const PreciseSeries& series, int planet, int coordinate, double t) {
    double sum = 0.0;
    double power = 1.0;
    for (int k = 0; k < kVsopPowers; ++k) {
        const VsopTerm* term = series.terms.data() + series.first[planet][coordinate][k];
        const int n = series.count[planet][coordinate][k];
        double s = 0.0;
        for (int i = 0; i < n; ++i) s += term[i].amplitude * std::cos(term[i].phase + term[i].frequency * t);
        sum += s * power;
        power *= t;
    }
    return sum;
}

bool PlanetEclipticJ2000(const PreciseSeries& series, int planet, double jdTt, double xyz[3]) {
    if (planet < kVsopPlanets) {
        // Julian millennia from J2000: 365250 days each.
        const double t = (jdTt - kJ2000) / 365250.0;
        const double l = EvaluateVsop(series, planet, 0, t);
        const double b = EvaluateVsop(series, planet, 1, t);
        const double r = EvaluateVsop(series, planet, 2, t);
        // Converts the spherical longitude l and latitude b (radians) at radius r (AU) to
        // rectangular coordinates.
        xyz[0] = r * std::cos(b) * std::cos(l);
        xyz[1] = r * std::cos(b) * std::sin(l);
        xyz[2] = r * std::sin(b);
        return true;
    }
    // Any planet index past the eight VSOP87 planets is evaluated from Pluto's fit.
    const int n = series.plutoCoefficients;
    if (series.plutoSegments < 1 || n < 1) {
        xyz[0] = xyz[1] = xyz[2] = 0.0;
        return false;
    }
    double offset = (jdTt - series.plutoStart) / series.plutoSegmentDays;
    bool inside = true;
    // The negated test also catches NaN, which is placed at the start of the fit.
    if (!(offset >= 0.0)) {
        offset = 0.0;
        inside = false;
    } else if (offset >= series.plutoSegments) {
        offset = series.plutoSegments;
        inside = false;
    }
    int segment = static_cast<int>(offset);
    // An offset clamped to plutoSegments falls in the last segment with x = 1, its end; before the
    // start x is -1.
    if (segment >= series.plutoSegments) segment = series.plutoSegments - 1;
    // Maps the position within the segment, 0 to 1, onto the Chebyshev range -1 to 1: offset 2.75
    // gives segment 2 and x = 0.5.
    const double x = 2.0 * (offset - segment) - 1.0;
    const double* c = series.pluto.data() + static_cast<std::size_t>(segment) * 3 * n;
    for (int axis = 0; axis < 3; ++axis, c += n) {
        // Clenshaw's recurrence for sum c[k] T_k(x).
        double b1 = 0.0, b2 = 0.0;
        // The loop stops at k = 1 and the last step uses x rather than 2x, as T_0 needs. With n =
        // 2 the loop leaves b1 = c[1], so the result is c[0] + x c[1].
        for (int k = n - 1; k >= 1; --k) {
            const double b0 = 2.0 * x * b1 - b2 + c[k];
            b2 = b1;
            b1 = b0;
        }
        xyz[axis] = x * b1 - b2 + c[0];
    }
    return inside;
}

void MoonEclipticOfDate(const PreciseSeries& series, double jdTt, double xyz[3]) {
    // Julian centuries of TT from J2000, the time unit of the mean arguments.
    const double t = (jdTt - kJ2000) / 36525.0;
    // Mean arguments (degrees) and the additive terms of the truncated theory.
    const double lp = Poly(t, {218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841.0, -1.0 / 65194000.0});
    const double d = Poly(t, {297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868.0, -1.0 / 113065000.0});
    const double m = Poly(t, {357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000.0});
    const double mp = Poly(t, {134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699.0, -1.0 / 14712000.0});
    const double f = Poly(t, {93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000.0, 1.0 / 863310000.0});
    const double a1 = 119.75 + 131.849 * t;
    const double a2 = 53.09 + 479264.290 * t;
    const double a3 = 313.45 + 481266.484 * t;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
    // Indexed by |M|; the decoder allows only M from -2 to 2.
    const double eFactor[3] = {1.0, e, e * e};

    double sl = 0.0, sr = 0.0, sb = 0.0;
    for (const MoonTerm& k : series.moonLongitude) {
        const double arg = (k.d * d + k.m * m + k.mp * mp + k.f * f) * kDegToRad;
        const double w = eFactor[k.m < 0 ? -k.m : k.m];
        sl += w * k.longitude * std::sin(arg);
        sr += w * k.distance * std::cos(arg);
    }
    for (const MoonTerm& k : series.moonLatitude) {
        const double arg = (k.d * d + k.m * m + k.mp * mp + k.f * f) * kDegToRad;
        sb += eFactor[k.m < 0 ? -k.m : k.m] * k.longitude * std::sin(arg);
    }
    sl += 3958.0 * std::sin(a1 * kDegToRad) + 1962.0 * std::sin((lp - f) * kDegToRad) +
          318.0 * std::sin(a2 * kDegToRad);
    sb += -2235.0 * std::sin(lp * kDegToRad) + 382.0 * std::sin(a3 * kDegToRad) +
          175.0 * std::sin((a1 - f) * kDegToRad) + 175.0 * std::sin((a1 + f) * kDegToRad) +
          127.0 * std::sin((lp - mp) * kDegToRad) - 115.0 * std::sin((lp + mp) * kDegToRad);

    // sl is in units of 1e-6 degree: a sum of 1000000 shifts the mean longitude by one degree.
    const double lambda = (lp + sl * 1e-6) * kDegToRad;
    const double beta = sb * 1e-6 * kDegToRad;
    // sr is in metres, so dividing by 1000 adds kilometres to the mean distance of 385000.56 km
    // before converting to AU.
    const double r = (385000.56 + sr / 1000.0) / kKmPerAu;
    xyz[0] = r * std::cos(beta) * std::cos(lambda);
    xyz[1] = r * std::cos(beta) * std::sin(lambda);
    xyz[2] = r * std::sin(beta);
}
