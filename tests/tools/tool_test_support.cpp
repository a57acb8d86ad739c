/*
 * Helpers for the builder tests. RunCommand runs a shell line and reduces the result to an exit
 * code, and TempPath gives each test its own file names in one folder per process, which a global
 * gtest environment removes after the last test. DecodeStarFile reads a star file's fixed-size
 * little-endian records back into DecodedStar values. ArcMinutesApart and Place1980ByIau1976 use
 * ERFA to give reference positions that the builder's own results are checked against.
 */
#include "tool_test_support.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tools_test {

int RunCommand(const std::string& commandLine) {
    int status = std::system(commandLine.c_str());
    // std::system gives -1 when no shell could be started, and a child ended by a signal has no
    // exit status, so both become -1, which no builder exit code (0, 1 or 2) equals.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

namespace {

// The process id in the name keeps test processes running at the same time apart, and each call
// returns the same path, so TearDown removes whatever TempPath created.
std::filesystem::path TempDir() {
    return std::filesystem::temp_directory_path() / ("velara-tools-" + std::to_string(getpid()));
}

// Removes the temporary folder once all tests have run.
class TempDirCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(TempDir(), ignored);
    }
};
// The environment is registered during static initialisation, before main runs the tests, and
// gtest takes ownership of it. The variable itself is never read.
[[maybe_unused]] ::testing::Environment* const cleanup =
    ::testing::AddGlobalTestEnvironment(new TempDirCleanup);

}  // namespace

std::string TempPath(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = TempDir();
    std::filesystem::create_directories(dir);
    // Test suite and test name as a prefix, e.g.
    // "CometFileTool.KeepsTheSelectedCometsInOrder.cometfil", keep two tests that ask for the same
    // name from clobbering each other. Outside a test the name is used bare.
    std::string prefix = info ? std::string(info->test_suite_name()) + "." + info->name() + "." : "";
    return (dir / (prefix + name)).string();
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace {

// Bytes are assembled low first, so the result does not depend on the host's byte order; bit_cast
// then reads the bits as an IEEE float.
float FloatAt(const unsigned char* p) {
    std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                         std::uint32_t(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

// Stops at the first zero byte or at width, so a field that fills its whole width needs no
// terminator.
std::string TextAt(const unsigned char* p, std::size_t width) {
    std::string s;
    for (std::size_t i = 0; i < width && p[i]; ++i) s += char(p[i]);
    return s;
}

}  // namespace

bool DecodeStarFile(const std::vector<unsigned char>& bytes, float& revision,
                    std::vector<DecodedStar>& records) {
    // Layout: a 4-byte revision, then 58-byte records (2 reserved, RA, Dec, 17 constellation, 21
    // name, magnitude, 3 type, 3 spectral). For example, 14 records take 4 + 58 × 14 = 816 bytes.
    if (bytes.size() < 4 || (bytes.size() - 4) % 58 != 0) return false;
    revision = FloatAt(bytes.data());
    records.clear();
    for (std::size_t at = 4; at < bytes.size(); at += 58) {
        const unsigned char* r = bytes.data() + at;
        DecodedStar s;
        s.reserved = r[0] | r[1] << 8;
        s.ra = FloatAt(r + 2);
        s.dec = FloatAt(r + 6);
        s.constellation = TextAt(r + 10, 17);
        s.name = TextAt(r + 27, 21);
        s.magnitude = FloatAt(r + 48);
        s.type = TextAt(r + 52, 3);
        s.spectral = TextAt(r + 55, 3);
        records.push_back(s);
    }
    return true;
}

const DecodedStar* FindByName(const std::vector<DecodedStar>& records, const std::string& name) {
    for (const auto& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

double ArcMinutesApart(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    return eraSeps(ra1Hours * 15 * ERFA_DD2R, dec1Degrees * ERFA_DD2R, ra2Hours * 15 * ERFA_DD2R,
                   dec2Degrees * ERFA_DD2R) * ERFA_DR2D * 60.0;
}

void Place1980ByIau1976(double raHours, double decDegrees, double pmRaCosDecMas, double pmDecMas,
                        double& raOut, double& decOut) {
    // Julian years from J2000 to the 1980 date, about -7306.5 / 365.25 = -20.004, so proper motion
    // is carried backwards.
    const double years = (2444238.5 - ERFA_DJ00) / ERFA_DJY;
    double dec = decDegrees + pmDecMas / 3.6e6 * years;
    // Proper motion is given in mas, and dividing by 3.6e6 turns it into degrees. The RA motion
    // comes as μα·cos δ, so it is divided by cos δ and then by 15 to give hours.
    double ra = raHours + pmRaCosDecMas / 3.6e6 / std::cos(decDegrees * ERFA_DD2R) * years / 15.0;
    double p[3], q[3], m[3][3];
    eraS2c(ra * 15 * ERFA_DD2R, dec * ERFA_DD2R, p);
    eraPmat76(2444238.5, 0.0, m);
    eraRxp(m, p, q);
    double a, d;
    eraC2s(q, &a, &d);
    // eraAnp folds the angle into 0..2π, so a place just west of 0 h comes out near 23.98 h rather
    // than negative.
    raOut = eraAnp(a) * ERFA_DR2D / 15.0;
    decOut = d * ERFA_DR2D;
}

}  // namespace tools_test
