// The browser build's <charconv> stand-ins (web/compat/charconv) against the standard library's
// own: built natively and for the page, both print the same lines, or the stand-ins are wrong.
// scripts/web-test compares the two.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

// Turns the code into a word because std::errc values follow the platform's errno numbers, which
// can differ between the two builds, while the output must match.
static const char* Name(std::errc ec) {
    return ec == std::errc() ? "ok" : ec == std::errc::invalid_argument ? "invalid" : ec == std::errc::result_out_of_range ? "range" : "other";
}

int main() {
    // from_chars skips no leading space or plus sign, so " 1" and "+1" are invalid, and "0x10"
    // stops after the 0 with used=1. "1e39" fits a double but is out of range for a float.
    const char* inputs[] = {"1.5", "-0", "0", "1e308", "1e309", "-1e309", "4.9e-324", "1e-400", "abc", " 1", "+1",
                            "0x10", "inf", "-inf", "nan", "1.5x", "", "-", ".5", "5.", "1e", "1e+", "12345678901234567890",
                            "0.1", "3.4028235e38", "1e39", "2.5e-3", "-7.25E2"};
    for (const char* in : inputs) {
        const char* end = in + std::strlen(in);
        double d = 42;
        auto rd = std::from_chars(in, end, d);
        float f = 42;
        auto rf = std::from_chars(in, end, f);
        std::printf("\"%s\": double %s used=%d value=%.17g; float %s used=%d value=%.9g\n", in,
                    Name(rd.ec), static_cast<int>(rd.ptr - in), d, Name(rf.ec),
                    static_cast<int>(rf.ptr - in), static_cast<double>(f));
    }
    // Plain to_chars picks the shorter notation: 100000 becomes 1e+05, 123456 stays fixed.
    const double values[] = {0.0, -0.0, 1.0, 0.1, 1.0 / 3, 100000, 1e6, 123456, 0.0001, 1e-5, 1e21, 1.5e300, 5e-324,
                             45, -2.75, 1e15, 123456789012345680.0, 0.00123, 1.5e-5, 1.234e-4, 12.5, -1e22, 1.7976931348623157e308};
    for (double v : values) {
        // to_chars adds no terminator; the shortest form of a double needs at most 24 characters,
        // leaving room for one.
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        *r.ptr = '\0';
        std::printf("to_chars(%.17g) = %s\n", v, buf);
    }
    return 0;
}
