#include "astro/precise_places.h"

#include <erfa.h>

#include <cmath>

#include "astro/comet_record.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;
constexpr double kLightDaysPerAu = 0.005775518331436995;  // 499.004784 s / 86400
constexpr double kCAuPerDay = 1.0 / kLightDaysPerAu;
constexpr double kAuMetres = 149597870700.0;
constexpr double kEpoch1980Jd = 2444238.5;  // 1980 January 0.0
constexpr double kGauss = 0.01720209895;    // radians per day at 1 AU
constexpr double kSunRadiusAu = 696000.0e3 / kAuMetres;
constexpr double kMoonRadiusAu = 1737.4e3 / kAuMetres;
// The place at t minus the light time of the place at t: a second round
// would move it by the body's radial motion over the light time, far below
// a milliarcsecond.
constexpr int kLightTimeRounds = 2;

// VSOP87 body index of a BodyId (Mercury..Neptune, then 8 for Pluto).
int SeriesIndex(BodyId body) {
    switch (body) {
        case kMercury: return 0;
        case kVenus: return 1;
        case kEarth: return 2;
        case kMars: return 3;
        case kJupiter: return 4;
        case kSaturn: return 5;
        case kUranus: return 6;
        case kNeptune: return 7;
        case kPluto: return 8;
        default: return -1;
    }
}

// Small vector and matrix helpers (ERFA's own take non-const arguments).
void Rxp(const double m[3][3], const double p[3], double out[3]) {
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2];
    for (int i = 0; i < 3; ++i) out[i] = r[i];
}
void Trxp(const double m[3][3], const double p[3], double out[3]) {
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[0][i] * p[0] + m[1][i] * p[1] + m[2][i] * p[2];
    for (int i = 0; i < 3; ++i) out[i] = r[i];
}
double Pm(const double p[3]) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); }
void Ppp(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] + b[i];
}
void Diff(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}
void Sxp(double s, const double p[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = s * p[i];
}
// Angle between two vectors (radians), robust near 0 and pi.
double Sepp(const double a[3], const double b[3]) {
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                         a[0] * b[1] - a[1] * b[0]};
    return std::atan2(Pm(c), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}
// Longitude [0, 2pi) and latitude (radians) of a vector.
void C2s(const double p[3], double& lon, double& lat) {
    lon = std::atan2(p[1], p[0]);
    if (lon < 0.0) lon += 2.0 * kPi;
    lat = std::atan2(p[2], std::sqrt(p[0] * p[0] + p[1] * p[1]));
}

// Fixed frame rotations: GCRS to the ecliptic of J2000 and to the ecliptic of 1980.0.
struct FixedFrames {
    double eclipticJ2000[3][3];
    double ecliptic1980[3][3];
    double equator1980[3][3];
    FixedFrames() {
        eraEcm06(2451545.0, 0.0, eclipticJ2000);
        eraEcm06(kEpoch1980Jd, 0.0, ecliptic1980);
        eraPmat06(kEpoch1980Jd, 0.0, equator1980);
    }
};
const FixedFrames& Frames() {
    static const FixedFrames frames;
    return frames;
}


// Heliocentric place (GCRS axes, AU) of a planet at a TT instant.
void Heliocentric(const PreciseSeries& series, int index, double jdTt, double out[3]) {
    double ecl[3];
    PlanetEclipticJ2000(series, index, jdTt, ecl);
    Trxp(Frames().eclipticJ2000, ecl, out);
}

// Heliocentric place of a comet (GCRS axes, AU); false when unsolvable.
// Heliocentric place (AU) and velocity (AU a day) of a comet on its
// two-body orbit, on the GCRS axes; velocity may be null.
bool CometStateGcrs(const CometRecord& c, double jdTt, double out[3], double velocity[3]) {
    // Days since perihelion, reading the decimal year as the comet file does.
    const int year = static_cast<int>(std::floor(c.perihelionTime));
    const double fraction = c.perihelionTime - year;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    double janFirst, unused;
    if (eraCal2jd(year, 1, 1, &janFirst, &unused) != 0) return false;
    const double perihelionJd = janFirst + unused + fraction * (leap ? 366.0 : 365.0);
    const double t = jdTt - perihelionJd;

    // Place and velocity in the orbit plane, x towards the perihelion.
    double x, y, vx, vy;
    if (c.kind == kPeriodicComet) {
        const double e = c.eccentricity;
        const double a = c.semiMajorAxis;
        if (!(e >= 0.0 && e < 1.0 && a > 0.0)) return false;
        const double n = kGauss / (a * std::sqrt(a));
        const double m = std::remainder(n * t, 2.0 * kPi);
        double ea = e < 0.8 ? m : (m < 0 ? -kPi : kPi);
        // Newton's method converges from this start for every e < 1; the
        // round limit keeps a NaN or a pathological case from spinning.
        for (int round = 0; round < 50; ++round) {
            const double step = (ea - e * std::sin(ea) - m) / (1.0 - e * std::cos(ea));
            ea -= step;
            if (std::fabs(step) < 1e-14) break;
        }
        const double ce = std::cos(ea), se = std::sin(ea), b = a * std::sqrt(1.0 - e * e);
        const double rate = n / (1.0 - e * ce);  // dE/dt
        x = a * (ce - e);
        y = b * se;
        vx = -a * se * rate;
        vy = b * ce * rate;
    } else {
        const double q = c.perihelionDistance;
        if (!(q > 0.0)) return false;
        // Barker's equation s^3 + 3s = w in closed form, s = tan(v/2).
        const double k = kGauss / (std::sqrt(2.0) * q * std::sqrt(q));
        const double w = 3.0 * k * t;
        const double yy = std::cbrt(w / 2.0 + std::sqrt(w * w / 4.0 + 1.0));
        const double s = yy - 1.0 / yy;
        const double rate = k / (1.0 + s * s);  // ds/dt
        x = q * (1.0 - s * s);
        y = 2.0 * q * s;
        vx = -2.0 * q * s * rate;
        vy = 2.0 * q * rate;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy))
        return false;
    // The orbit's axes on the 1980.0 ecliptic: P towards the perihelion, Q 90
    // degrees ahead in the direction of motion.
    const double node = c.ascendingNode * kDegToRad;
    const double incl = c.inclination * kDegToRad;
    const double arg = (c.perihelionLongitude - c.ascendingNode) * kDegToRad;
    const double cn = std::cos(node), sn = std::sin(node), ci = std::cos(incl), si = std::sin(incl);
    const double cw = std::cos(arg), sw = std::sin(arg);
    const double pAxis[3] = {cn * cw - sn * sw * ci, sn * cw + cn * sw * ci, sw * si};
    const double qAxis[3] = {-cn * sw - sn * cw * ci, -sn * sw + cn * cw * ci, cw * si};
    const double ecl[3] = {x * pAxis[0] + y * qAxis[0], x * pAxis[1] + y * qAxis[1],
                           x * pAxis[2] + y * qAxis[2]};
    Trxp(Frames().ecliptic1980, ecl, out);
    if (velocity) {
        const double eclV[3] = {vx * pAxis[0] + vy * qAxis[0], vx * pAxis[1] + vy * qAxis[1],
                                vx * pAxis[2] + vy * qAxis[2]};
        Trxp(Frames().ecliptic1980, eclV, velocity);
    }
    return true;
}

void ToHours(const double p[3], double& ra, double& dec) {
    double a, d;
    C2s(p, a, d);
    ra = a * kRadToDeg / 15.0;
    if (ra >= 24.0) ra -= 24.0;
    dec = d * kRadToDeg;
}

double AngleBetween(const double a[3], const double b[3]) {
    return Sepp(a, b) * kRadToDeg;
}

// Fills the place from the apparent direction of date and the geometry.
void Finish(const PreciseSky& sky, const double apparentGcrs[3], const double helio[3],
            const double geo[3], PrecisePlace& place) {
    double ofDate[3];
    Rxp(sky.npb, apparentGcrs, ofDate);
    ToHours(ofDate, place.rightAscension, place.declination);
    // Ecliptic of date: turn the true equator by the true obliquity.
    double ecl[3];
    const double ce = sky.cosObliquity, se = sky.sinObliquity;
    ecl[0] = ofDate[0];
    ecl[1] = ce * ofDate[1] + se * ofDate[2];
    ecl[2] = -se * ofDate[1] + ce * ofDate[2];
    double lon, lat;
    C2s(ecl, lon, lat);
    place.longitude = lon * kRadToDeg;
    place.latitude = lat * kRadToDeg;
    place.fromEarth = Pm(geo);
    place.fromSun = Pm(helio);
    double minusHelio[3], minusGeo[3];
    Sxp(-1.0, helio, minusHelio);
    Sxp(-1.0, geo, minusGeo);
    place.phaseAngle = place.fromSun > 0.0 ? AngleBetween(minusHelio, minusGeo) : 0.0;
    // Heliocentric height above the ecliptic of date.
    double helioOfDate[3];
    Rxp(sky.npb, helio, helioOfDate);
    place.height = -se * helioOfDate[1] + ce * helioOfDate[2];
}

// Annual aberration and the places of date of a body seen along geo.
void ApparentFromGeo(const PreciseSky& sky, const double helio[3], const double geo[3],
                     PrecisePlace& place) {
    place.fromEarth = Pm(geo);
    double direction[3], apparent[3], velocity[3];
    Sxp(1.0 / place.fromEarth, geo, direction);
    Sxp(1.0, sky.velocity, velocity);
    eraAb(direction, velocity, sky.sunDistance, sky.inverseLorentz, apparent);
    Finish(sky, apparent, helio, geo, place);
}

// Light-time iteration for a body whose heliocentric place is a function of TT.
template <typename HelioAt>
bool ApparentFromHelio(const PreciseSky& sky, HelioAt helioAt, PrecisePlace& place) {
    double observerHelio[3];
    Ppp(sky.earth, sky.observer, observerHelio);
    double helio[3], geo[3];
    double tau = 0.0;
    for (int round = 0; round < kLightTimeRounds; ++round) {
        if (!helioAt(sky.time.tt - tau, helio)) return false;
        Diff(helio, observerHelio, geo);
        tau = Pm(geo) * kLightDaysPerAu;
    }
    ApparentFromGeo(sky, helio, geo, place);
    return true;
}

}  // namespace

namespace {

// The parts of the context that move with the instant: the Earth's place and
// velocity, sidereal time and the observer's place.
void MoveToInstant(const PreciseSeries& series, DayNumber day, PreciseSky& sky) {
    sky.time = PreciseTimeOf(day);
    const double tt = sky.time.tt, ut = sky.time.ut;

    // The Earth's heliocentric place from VSOP87, its barycentric velocity
    // (for the aberration) from ERFA.
    Heliocentric(series, SeriesIndex(kEarth), tt, sky.earth);
    double pvh[2][3], pvb[2][3];
    eraEpv00(tt, 0.0, pvh, pvb);
    for (int i = 0; i < 3; ++i) sky.velocity[i] = pvb[1][i] / kCAuPerDay;
    sky.sunDistance = Pm(sky.earth);
    sky.inverseLorentz = std::sqrt(1.0 - Pm(sky.velocity) * Pm(sky.velocity));
    Rxp(Frames().equator1980, sky.velocity, sky.velocity1980);

    // Local apparent sidereal time and the observer's place (WGS84, sea level),
    // polar motion neglected.
    const double gast = eraGst06(ut, 0.0, tt, 0.0, sky.npb);  // npb is only read
    const double east = -sky.longitude * kDegToRad;
    const double last = eraAnp(gast + east);
    sky.apparentSidereal = last * kRadToDeg / 15.0;
    double itrs[3];
    eraGd2gc(1, east, sky.latitude * kDegToRad, 0.0, itrs);
    double ofDate[3];
    const double cg = std::cos(gast), sg = std::sin(gast);
    ofDate[0] = (cg * itrs[0] - sg * itrs[1]) / kAuMetres;
    ofDate[1] = (sg * itrs[0] + cg * itrs[1]) / kAuMetres;
    ofDate[2] = itrs[2] / kAuMetres;
    Trxp(sky.npb, ofDate, sky.observer);

    // From the 1980.0 axes to the horizon (north, east, up): the star matrix,
    // then the turn by the local apparent sidereal time and the latitude.
    const double cl = std::cos(last), sl = std::sin(last);
    const double sp = std::sin(sky.latitude * kDegToRad), cp = std::cos(sky.latitude * kDegToRad);
    for (int j = 0; j < 3; ++j) {
        const double x = sky.starMatrix[0][j], y = sky.starMatrix[1][j], z = sky.starMatrix[2][j];
        const double meridian = x * cl + y * sl;  // cos(dec) cos(hour angle)
        const double west = x * sl - y * cl;      // cos(dec) sin(hour angle)
        sky.horizonMatrix[0][j] = cp * z - sp * meridian;
        sky.horizonMatrix[1][j] = -west;
        sky.horizonMatrix[2][j] = sp * z + cp * meridian;
    }
}

}  // namespace

PreciseSky MakePreciseSky(const PreciseSeries& series, DayNumber day, const Observer& observer) {
    PreciseSky sky;
    sky.latitude = observer.latitude;
    sky.longitude = observer.longitude;
    const double tt = PreciseTimeOf(day).tt;
    eraPnm06a(tt, 0.0, sky.npb);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) sky.fromEpoch1980[i][j] = Frames().equator1980[j][i];
    eraRxr(sky.npb, sky.fromEpoch1980, sky.starMatrix);
    double dpsi, deps;
    eraNut06a(tt, 0.0, &dpsi, &deps);
    sky.trueObliquity = eraObl06(tt, 0.0) + deps;
    sky.cosObliquity = std::cos(sky.trueObliquity);
    sky.sinObliquity = std::sin(sky.trueObliquity);
    MoveToInstant(series, day, sky);
    return sky;
}

PreciseSky MakePreciseSkyNear(const PreciseSeries& series, const PreciseSky& near,
                              DayNumber day) {
    PreciseSky sky = near;
    MoveToInstant(series, day, sky);
    return sky;
}

bool PrecisePlaceOfBody(const PreciseSeries& series, const PreciseSky& sky, BodyId body,
                        PrecisePlace& place) {
    place = PrecisePlace{};
    if (body == kMoon) {
        // The Moon shares the Earth's orbital motion, so its annual aberration
        // cancels against the part of the light time that motion makes: only
        // the light time of its motion about the Earth is left.
        double geoCentre[3], topo[3];
        double tau = 0.0;
        for (int round = 0; round < 2; ++round) {
            double ecl[3], rot[3][3];
            MoonEclipticOfDate(series, sky.time.tt - tau, ecl);
            eraEcm06(sky.time.tt - tau, 0.0, rot);
            Trxp(rot, ecl, geoCentre);
            Diff(geoCentre, sky.observer, topo);
            tau = Pm(topo) * kLightDaysPerAu;
        }
        double helio[3];
        Ppp(sky.earth, geoCentre, helio);
        const double distance = Pm(topo);
        double direction[3];
        Sxp(1.0 / distance, topo, direction);
        Finish(sky, direction, helio, topo, place);
        place.semiDiameter = std::asin(kMoonRadiusAu / distance) * kRadToDeg;
        return true;
    }
    if (body == kSun) {
        const double origin[3] = {0.0, 0.0, 0.0};
        ApparentFromHelio(sky, [&](double, double out[3]) {
            for (int i = 0; i < 3; ++i) out[i] = origin[i];
            return true;
        }, place);
        place.semiDiameter = std::asin(kSunRadiusAu / place.fromEarth) * kRadToDeg;
        place.phaseAngle = 0.0;
        return true;
    }
    const int index = SeriesIndex(body);
    if (index < 0 || body == kEarth) return false;
    return ApparentFromHelio(sky, [&](double jd, double out[3]) {
        Heliocentric(series, index, jd, out);
        return true;
    }, place);
}

bool PrecisePlaceOfComet(const PreciseSeries&, const PreciseSky& sky, const CometRecord& comet,
                         PrecisePlace& place) {
    place = PrecisePlace{};
    // One solution of the orbit: the place at the instant of observation is
    // carried back over the light time along the velocity (the curvature of
    // the path over that time moves it by under an arcsecond but for a comet
    // within a few hundredths of an AU of the Sun).
    double now[3], velocity[3], observerHelio[3], helio[3], geo[3];
    if (!CometStateGcrs(comet, sky.time.tt, now, velocity)) return false;
    Ppp(sky.earth, sky.observer, observerHelio);
    Diff(now, observerHelio, geo);
    const double tau = Pm(geo) * kLightDaysPerAu;
    for (int i = 0; i < 3; ++i) helio[i] = now[i] - tau * velocity[i];
    Diff(helio, observerHelio, geo);
    ApparentFromGeo(sky, helio, geo, place);
    return true;
}

bool PreciseHeliocentricOfDate(const PreciseSeries& series, double jdTt, BodyId body,
                               const CometRecord* comet, double xyz[3]) {
    double gcrs[3];
    if (comet) {
        if (!CometStateGcrs(*comet, jdTt, gcrs, nullptr)) return false;
    } else {
        const int index = SeriesIndex(body);
        if (index < 0) return false;
        Heliocentric(series, index, jdTt, gcrs);
    }
    double ecliptic[3][3];
    eraEcm06(jdTt, 0.0, ecliptic);
    Rxp(ecliptic, gcrs, xyz);
    return true;
}

void StarVector1980(double ra1980, double dec1980, double p[3]) {
    eraS2c(ra1980 * 15.0 * kDegToRad, dec1980 * kDegToRad, p);
}

void PreciseStarPlaceOfVector(const PreciseSky& sky, const double p[3], double& ra, double& dec) {
    // First-order annual aberration on the 1980.0 axes (the product with the
    // velocity is the same on any axes), then the one rotation to the date.
    const double* v = sky.velocity1980;
    const double pv = p[0] * v[0] + p[1] * v[1] + p[2] * v[2];
    const double q[3] = {p[0] + v[0] - pv * p[0], p[1] + v[1] - pv * p[1], p[2] + v[2] - pv * p[2]};
    const double (*m)[3] = sky.starMatrix;
    const double x = m[0][0] * q[0] + m[0][1] * q[1] + m[0][2] * q[2];
    const double y = m[1][0] * q[0] + m[1][1] * q[1] + m[1][2] * q[2];
    const double z = m[2][0] * q[0] + m[2][1] * q[1] + m[2][2] * q[2];
    double a = std::atan2(y, x) * kRadToDeg / 15.0;
    if (a < 0.0) a += 24.0;
    if (a >= 24.0) a -= 24.0;
    ra = a;
    dec = std::atan2(z, std::sqrt(x * x + y * y)) * kRadToDeg;
}

void PreciseStarPlaceTo1980(const PreciseSky& sky, double ra, double dec, double& ra1980,
                            double& dec1980) {
    double q[3], p[3];
    StarVector1980(ra, dec, q);
    Trxp(sky.starMatrix, q, p);
    // Aberration undone to first order, which leaves errors of order v^2.
    const double* v = sky.velocity1980;
    const double pv = p[0] * v[0] + p[1] * v[1] + p[2] * v[2];
    const double r[3] = {p[0] - v[0] + pv * p[0], p[1] - v[1] + pv * p[1], p[2] - v[2] + pv * p[2]};
    double lon, lat;
    C2s(r, lon, lat);
    ra1980 = lon * kRadToDeg / 15.0;
    if (ra1980 >= 24.0) ra1980 -= 24.0;
    dec1980 = lat * kRadToDeg;
}

void PreciseStarPlace(const PreciseSky& sky, double ra1980, double dec1980, double& ra,
                      double& dec) {
    double p[3];
    StarVector1980(ra1980, dec1980, p);
    PreciseStarPlaceOfVector(sky, p, ra, dec);
}

bool PreciseStarHorizontal(const PreciseSky& sky, double ra1980, double dec1980, bool aboveOnly,
                           double& altitude, double& azimuth) {
    const double d = dec1980 * kDegToRad;
    return PreciseStarHorizontal(sky, ra1980, DeclinationTerms{std::sin(d), std::cos(d)}, aboveOnly,
                                 altitude, azimuth);
}

bool PreciseStarHorizontal(const PreciseSky& sky, double ra1980, const DeclinationTerms& dec1980,
                           bool aboveOnly, double& altitude, double& azimuth) {
    const double a = ra1980 * (15.0 * kDegToRad);
    const double cd = dec1980.cosDeclination;
    const double p[3] = {cd * std::cos(a), cd * std::sin(a), dec1980.sinDeclination};
    const double* v = sky.velocity1980;
    const double pv = p[0] * v[0] + p[1] * v[1] + p[2] * v[2];
    const double q[3] = {p[0] + v[0] - pv * p[0], p[1] + v[1] - pv * p[1], p[2] + v[2] - pv * p[2]};
    const double (*m)[3] = sky.horizonMatrix;
    const double up = m[2][0] * q[0] + m[2][1] * q[1] + m[2][2] * q[2];
    if (aboveOnly && up < 0.0) {
        altitude = -90.0;
        azimuth = 0.0;
        return false;
    }
    const double north = m[0][0] * q[0] + m[0][1] * q[1] + m[0][2] * q[2];
    const double east = m[1][0] * q[0] + m[1][1] * q[1] + m[1][2] * q[2];
    altitude = std::atan2(up, std::sqrt(north * north + east * east)) * kRadToDeg;
    double az = std::atan2(east, north) * kRadToDeg;
    if (az < 0.0) az += 360.0;
    azimuth = az;
    return up >= 0.0;
}

void PreciseHorizontal(const PreciseSky& sky, double ra, double dec, double& altitude,
                       double& azimuth) {
    const double ha = (sky.apparentSidereal - ra) * 15.0 * kDegToRad;
    double az, alt;
    eraHd2ae(ha, dec * kDegToRad, sky.latitude * kDegToRad, &az, &alt);
    altitude = alt * kRadToDeg;
    azimuth = az * kRadToDeg;
}
