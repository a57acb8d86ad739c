#include "dso_magnitudes.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace starfile_tool {

namespace {

constexpr double kUnknownMagnitude = 99.0;

// Big-endian reader over the decompressed stream; every read checks the end.
class Stream {
public:
    explicit Stream(const std::vector<unsigned char>& bytes) : b_(bytes) {}
    bool AtEnd() const { return p_ == b_.size(); }
    bool U32(std::uint32_t& v) {
        if (b_.size() - p_ < 4) return false;
        v = std::uint32_t(b_[p_]) << 24 | std::uint32_t(b_[p_ + 1]) << 16 |
            std::uint32_t(b_[p_ + 2]) << 8 | std::uint32_t(b_[p_ + 3]);
        p_ += 4;
        return true;
    }
    bool F64(double& v) {
        std::uint32_t hi, lo;
        if (!U32(hi) || !U32(lo)) return false;
        std::uint64_t bits = std::uint64_t(hi) << 32 | lo;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    // A string: byte length (0xffffffff for none), then UTF-16 code units;
    // only ASCII is kept.
    bool Text(std::string& s) {
        std::uint32_t n;
        if (!U32(n)) return false;
        s.clear();
        if (n == 0xffffffffu) return true;
        if (n % 2 || b_.size() - p_ < n) return false;
        for (std::uint32_t i = 0; i < n; i += 2)
            if (b_[p_ + i] == 0 && b_[p_ + i + 1] < 0x80) s += char(b_[p_ + i + 1]);
        p_ += n;
        return true;
    }
    bool Skip(int u32s, int f64s, int texts) {
        std::uint32_t u;
        double d;
        std::string t;
        for (int i = 0; i < u32s; ++i)
            if (!U32(u)) return false;
        for (int i = 0; i < f64s; ++i)
            if (!F64(d)) return false;
        for (int i = 0; i < texts; ++i)
            if (!Text(t)) return false;
        return true;
    }

private:
    const std::vector<unsigned char>& b_;
    std::size_t p_ = 0;
};

bool ReadGzip(const std::string& path, std::vector<unsigned char>& out, std::string& error) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    unsigned char buffer[65536];
    int n;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + n);
    gzclose(f);
    if (n < 0) error = "cannot read " + path;
    return n == 0;
}

// One object; false at a damaged record.
bool ReadObject(Stream& in, DsoMagnitudes& out) {
    std::uint32_t id, type, ngc, ic, messier;
    double ra, dec, b, v;
    std::string morphology;
    if (!in.U32(id) || !in.F64(ra) || !in.F64(dec) || !in.F64(b) || !in.F64(v) || !in.U32(type) ||
        !in.Text(morphology))
        return false;
    // major and minor axis, orientation (an integer), redshift and its error,
    // parallax and its error, distance and its error
    if (!in.Skip(0, 2, 0) || !in.Skip(1, 0, 0) || !in.Skip(0, 6, 0)) return false;
    if (!in.U32(ngc) || !in.U32(ic) || !in.U32(messier)) return false;
    // C, B, Sh2, VdB, RCW, LDN, LBN, Cr, Mel, PGC, UGC; Ced; Arp, VV; PK, PN G,
    // SNR G, ACO, HCG, ESO, vdBH; DWB, Tr, St, Ru, vdB-Ha
    if (!in.Skip(11, 0, 1) || !in.Skip(2, 0, 7) || !in.Skip(5, 0, 0)) return false;
    double magnitude = v < kUnknownMagnitude ? v : b;
    if (!(magnitude < kUnknownMagnitude)) return true;
    if (messier) out.messier.emplace(int(messier), magnitude);
    if (ngc) out.ngc.emplace(int(ngc), magnitude);
    if (ic) out.ic.emplace(int(ic), magnitude);
    return true;
}

// "NGC 7000" with prefix "NGC " -> 7000; 0 when the rest is not a number.
int NumberAfter(const std::string& name, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (name.compare(0, n, prefix) != 0 || name.size() == n) return 0;
    for (std::size_t i = n; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return 0;
    return std::atoi(name.c_str() + n);
}

}  // namespace

bool ReadDsoMagnitudes(const std::string& path, DsoMagnitudes& out, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadGzip(path, bytes, error)) return false;
    out = DsoMagnitudes{};
    Stream in(bytes);
    std::string version, edition;
    if (!in.Text(version) || !in.Text(edition) || version != "3.16") {
        error = path + ": not a DSO catalogue of format 3.16";
        return false;
    }
    while (!in.AtEnd()) {
        if (!ReadObject(in, out)) {
            error = path + ": damaged object record";
            return false;
        }
    }
    return true;
}

bool DsoMagnitudeFor(const DsoMagnitudes& m, const std::string& name, double& magnitude) {
    const std::map<int, double>* table = nullptr;
    int number = 0;
    if ((number = NumberAfter(name, "M")) != 0) table = &m.messier;
    else if ((number = NumberAfter(name, "NGC ")) != 0) table = &m.ngc;
    else if ((number = NumberAfter(name, "IC ")) != 0) table = &m.ic;
    if (!table) return false;
    auto it = table->find(number);
    if (it == table->end()) return false;
    magnitude = it->second;
    return true;
}

}  // namespace starfile_tool
