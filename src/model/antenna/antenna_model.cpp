// Each antenna's wires, from its answer's stored figures.
//
// The geometry, in metres, with z up and the beams pointing along +x:
// - the dipole family: one horizontal wire along y, fed at its centre;
// - the loops: in the vertical y-z plane; the quad a square on its bottom
//   side, fed at the middle of it; the delta a triangle standing on its
//   point, fed at that point;
// - the beams: their elements along y, spaced along the boom (x), the
//   reflector (or driven element) at the back, fed at the driven element's
//   centre; the cubical quad as two square loops;
// - the verticals: the radiator up from its base, fed at the base, with the
//   four radials the screen asks for at least, level at the base; over a
//   perfect ground with no height given, a monopole on the ground without
//   radials;
// - the reduced dipole: the dipole's wire with a loading coil where each
//   inner leg meets its outer leg, of the designed (unrounded) inductance.
// Over a ground with no height given, the lowest wire hangs half a wave up
// (a vertical's base a tenth of a wave up). The Yagi is aluminium tubing,
// 1 inch across below 50 MHz, 3/8 inch to 300 MHz and 3/16 inch above,
// unless --wire names another.
#include "model/antenna/antenna_model.h"

#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kSpeedOfLight = 299.792458;  // metres x MHz

const Figure* find_figure(const FigureReport& report, std::string_view label) {
    for (const Figure& figure : report.figures) {
        if (figure.label == label && figure.value) return &figure;
    }
    return nullptr;
}

// The lengths of a design read from its figures, in metres.
class Figures {
public:
    explicit Figures(const FigureReport& report) : report_(report) {}

    double metres(std::string_view label) {
        const Figure* figure = find_figure(report_, label);
        if (figure == nullptr || !is_length(figure->unit)) {
            ok_ = false;
            return 0;
        }
        return static_cast<double>(convert_length(*figure->value, figure->unit, Unit::metres));
    }

    double value(std::string_view label) {
        const Figure* figure = find_figure(report_, label);
        if (figure == nullptr) {
            ok_ = false;
            return 0;
        }
        return *figure->value;
    }

    // The figures a rescaling changes: these labels, as the answer has them.
    std::vector<AntennaModel::Length> lengths(std::initializer_list<std::string_view> labels) {
        std::vector<AntennaModel::Length> lengths;
        for (const std::string_view label : labels) {
            const Figure* figure = find_figure(report_, label);
            if (figure == nullptr) {
                ok_ = false;
                continue;
            }
            lengths.push_back({figure->label, static_cast<double>(*figure->value), figure->unit});
        }
        return lengths;
    }

    bool ok() const { return ok_; }

private:
    const FigureReport& report_;
    bool ok_ = true;
};

std::optional<double> design_frequency(const FigureReport& report) {
    for (const FigureInput& input : report.inputs) {
        if (input.unit == Unit::mhz && input.value && input.name == "frequency") return *input.value;
    }
    return std::nullopt;
}

// What every model shares: its title and notes, ground, conductor.
struct Common {
    std::string title;
    std::vector<std::string> notes;
    ModelSettings settings;
    double radius_m;
    double base_m;  // the height of the lowest wire (0 in free space)
};

NecDesign begin(const Common& common, const NecSweep& sweep) {
    NecDesign design;
    design.title = common.title;
    design.notes = common.notes;
    design.ground = common.settings.ground;
    design.conductivity_s_per_m = common.settings.conductivity;
    design.sweep = sweep;
    return design;
}

NecWire wire(std::string name, NecPoint from, NecPoint to, double radius) {
    return {std::move(name), from, to, radius, 0};
}

// A closed loop through the corners in order; the feed on the middle of the
// first side (`feed_middle`) or on the first segment of the first side.
void add_loop(NecDesign& design, const std::string& name, const std::vector<NecPoint>& corners, double radius) {
    for (std::size_t side = 0; side < corners.size(); ++side) {
        design.wires.push_back(wire(name + " side " + std::to_string(side + 1), corners[side],
                                    corners[(side + 1) % corners.size()], radius));
    }
}

double horizontal_base(const ModelSettings& settings, double wavelength) {
    if (settings.ground == NecGround::free_space) return 0;
    return settings.height_given ? settings.height_m : wavelength / 2;
}

// A beam's pattern: along the horizon in free space; over a ground, where
// the horizon gets nothing, every elevation from 1 to 89 degrees, so the
// take-off angle can be found.
NecPatternCut beam_pattern(const ModelSettings& settings) {
    if (settings.ground == NecGround::free_space) return NecPatternCut{};
    return NecPatternCut{1.0, 180.0, 89, 1.0};
}

double yagi_tube_radius(double mhz) {
    if (mhz < 50) return 0.5 * kMetresPerInch;
    if (mhz <= 300) return 0.1875 * kMetresPerInch;
    return 0.09375 * kMetresPerInch;
}

}  // namespace

std::optional<AntennaModel> antenna_model(EntryId entry, const FigureReport& report, const ModelSettings& settings) {
    const std::optional<double> frequency = design_frequency(report);
    if (!frequency) return std::nullopt;
    const double mhz = *frequency;
    const double wavelength = kSpeedOfLight / mhz;
    Figures figures(report);
    AntennaModel model;
    model.design_mhz = mhz;
    Common common{report.title, {"modelled by antenna-calc from its design figures"}, settings, settings.wire_radius_m,
                  horizontal_base(settings, wavelength)};
    model.conductor = settings.wire_text + " " + settings.conductor_text + " wire";
    common.notes.push_back(model.conductor + ", " + ground_text(settings.ground));

    switch (entry) {
        case EntryId::half_wave_dipole:
        case EntryId::double_zepp:
        case EntryId::extended_double_zepp: {
            const double total = figures.metres("TOTAL LENGTH");
            model.kind = entry == EntryId::half_wave_dipole ? ModelKind::resonant : ModelKind::impedance_only;
            model.lengths = figures.lengths({"A-LEG", "B-LEG", "TOTAL LENGTH"});
            model.design = [common, total](double scale, const NecSweep& sweep) {
                NecDesign design = begin(common, sweep);
                const double half = total * scale / 2;
                const double z = common.base_m;
                design.wires.push_back(wire("wire", {0, -half, z}, {0, half, z}, common.radius_m));
                design.feed = {0, 0};
                return design;
            };
            break;
        }
        case EntryId::loop: {
            const bool delta = find_figure(report, "LENGTH OF LEGS 1,2,3") != nullptr;
            if (!delta) {
                const double side = figures.metres("A-LEG");
                model.lengths = figures.lengths({"A-LEG", "B-LEG", "TOTAL LENGTH"});
                model.design = [common, side](double scale, const NecSweep& sweep) {
                    NecDesign design = begin(common, sweep);
                    const double s = side * scale;
                    const double z = common.base_m;
                    add_loop(design, "quad",
                             {{0, -s / 2, z}, {0, s / 2, z}, {0, s / 2, z + s}, {0, -s / 2, z + s}},
                             common.radius_m);
                    design.feed = {0, 0};  // the middle of the bottom side
                    return design;
                };
            } else {
                const double leg = figures.metres("LENGTH OF LEGS 1,2,3");
                model.lengths = figures.lengths({"LENGTH OF LEGS 1,2,3", "THE LENGTH OF THE WIRE NEEDED IS"});
                model.design = [common, leg](double scale, const NecSweep& sweep) {
                    NecDesign design = begin(common, sweep);
                    const double s = leg * scale;
                    const double z = common.base_m;
                    const double top = z + s * std::sqrt(3.0) / 2;
                    // From the point it stands on, up the right side, across
                    // the top and down the left: fed at the point, on the
                    // first segment of the right side.
                    add_loop(design, "delta", {{0, 0, z}, {0, s / 2, top}, {0, -s / 2, top}}, common.radius_m);
                    design.feed = {0, 1};
                    return design;
                };
            }
            break;
        }
        case EntryId::wire_beam: {
            model.kind = ModelKind::beam;
            const double leg = figures.metres("THE LENGTH OF LEG-A IS");
            const double spacing = figures.metres("THE SPACEING BETWEEN ELEMENTS IS");
            const double director = figures.metres("THE LENGTH OF THE DIRECTOR IS");
            model.lengths = figures.lengths({"THE LENGTH OF LEG-A IS", "THE LENGTH OF LEG-B IS",
                                             "THE SPACEING BETWEEN ELEMENTS IS", "THE LENGTH OF THE DIRECTOR IS"});
            model.design = [common, leg, spacing, director](double scale, const NecSweep& sweep) {
                NecDesign design = begin(common, sweep);
                const double z = common.base_m;
                design.wires.push_back(wire("driven element", {0, -leg * scale, z}, {0, leg * scale, z}, common.radius_m));
                design.wires.push_back(wire("director", {spacing * scale, -director * scale / 2, z},
                                            {spacing * scale, director * scale / 2, z}, common.radius_m));
                design.feed = {0, 0};
                design.pattern = beam_pattern(common.settings);
                return design;
            };
            break;
        }
        case EntryId::yagi: {
            model.kind = ModelKind::beam;
            const char* element_labels[] = {"REF (ft, in)", "DIV (ft, in)", "D/1 (ft, in)", "D/2 (ft, in)",
                                            "D/3 (ft, in)"};
            const char* spacing_labels[] = {"SP1 (ft, in)", "SP2 (ft, in)", "SP3 (ft, in)", "SP4 (ft, in)"};
            std::vector<double> elements;
            std::vector<double> spacings;
            for (const char* label : element_labels) elements.push_back(figures.metres(label));
            for (const char* label : spacing_labels) spacings.push_back(figures.metres(label));
            model.lengths = figures.lengths({"REF (ft, in)", "DIV (ft, in)", "D/1 (ft, in)", "D/2 (ft, in)",
                                             "D/3 (ft, in)", "SP1 (ft, in)", "SP2 (ft, in)", "SP3 (ft, in)",
                                             "SP4 (ft, in)", "OVERALL BOOM LENGTH IS (ft, in)"});
            Common tubing = common;
            if (!settings.wire_given) {
                tubing.radius_m = yagi_tube_radius(mhz);
                if (!settings.conductor_given) {
                    tubing.settings.conductivity = kAluminiumAlloyConductivity;
                    tubing.settings.conductor_text = "aluminium";
                }
                model.conductor = tubing.settings.conductor_text + " tubing " +
                                  std::to_string(static_cast<int>(std::lround(tubing.radius_m * 2000))) + " mm across";
                tubing.notes.back() = model.conductor + ", " + ground_text(settings.ground);
            }
            model.design = [tubing, elements, spacings](double scale, const NecSweep& sweep) {
                NecDesign design = begin(tubing, sweep);
                const double z = tubing.base_m;
                const char* names[] = {"reflector", "driven element", "director 1", "director 2", "director 3"};
                double x = 0;
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    if (i > 0) x += spacings[i - 1] * scale;
                    const double half = elements[i] * scale / 2;
                    design.wires.push_back(wire(names[i], {x, -half, z}, {x, half, z}, tubing.radius_m));
                }
                design.feed = {1, 0};
                design.pattern = beam_pattern(tubing.settings);
                return design;
            };
            break;
        }
        case EntryId::cubical_quad: {
            model.kind = ModelKind::beam;
            const double driven = figures.metres("WIRE LENGTH FOR DRIVEN ELEMENT") / 4;
            const double reflector = figures.metres("WIRE LENGTH FOR REFLECTOR") / 4;
            const double spacing = figures.metres("SPACING IN WAVELENGTH");
            model.lengths = figures.lengths({"WIRE LENGTH FOR DRIVEN ELEMENT", "WIRE LENGTH FOR REFLECTOR",
                                             "SPACING IN WAVELENGTH", "DRILL HOLE IN DRIVEN ELEMENT AT",
                                             "DRILL HOLE IN REFLECTOR ELEMENT AT"});
            model.design = [common, driven, reflector, spacing](double scale, const NecSweep& sweep) {
                NecDesign design = begin(common, sweep);
                const double z = common.base_m;
                const double d = driven * scale;
                const double r = reflector * scale;
                const double x = -spacing * scale;
                // Both loops share their centre height.
                const double centre = z + r / 2;
                add_loop(design, "driven element",
                         {{0, -d / 2, centre - d / 2}, {0, d / 2, centre - d / 2}, {0, d / 2, centre + d / 2},
                          {0, -d / 2, centre + d / 2}},
                         common.radius_m);
                add_loop(design, "reflector",
                         {{x, -r / 2, centre - r / 2}, {x, r / 2, centre - r / 2}, {x, r / 2, centre + r / 2},
                          {x, -r / 2, centre + r / 2}},
                         common.radius_m);
                design.feed = {0, 0};
                design.pattern = beam_pattern(common.settings);
                return design;
            };
            break;
        }
        case EntryId::vertical: {
            const double height = figures.metres("VERTICAL ANTENNA HEIGHT");
            const double radial = figures.metres("LENGTH OF RADIAL");
            const bool five_eighths = find_figure(report, "START WITH THIS # TURNS") != nullptr;
            model.kind = five_eighths ? ModelKind::loaded_radiator : ModelKind::resonant;
            const bool monopole = settings.ground == NecGround::perfect && !settings.height_given;
            // A monopole on a perfect ground has no radials to cut.
            if (!five_eighths && monopole) model.lengths = figures.lengths({"VERTICAL ANTENNA HEIGHT"});
            if (!five_eighths && !monopole) {
                model.lengths = figures.lengths({"VERTICAL ANTENNA HEIGHT", "LENGTH OF RADIAL"});
            }
            double base = 0;
            if (nec_soil(settings.ground) || (settings.ground == NecGround::perfect && settings.height_given)) {
                base = settings.height_given ? settings.height_m : wavelength / 10;
            }
            model.height_m = base;
            model.design = [common, height, radial, monopole, base](double scale, const NecSweep& sweep) {
                NecDesign design = begin(common, sweep);
                design.wires.push_back(wire("radiator", {0, 0, base}, {0, 0, base + height * scale}, common.radius_m));
                if (!monopole) {
                    const double r = radial * scale;
                    const NecPoint foot{0, 0, base};
                    design.wires.push_back(wire("radial 1", foot, {r, 0, base}, common.radius_m));
                    design.wires.push_back(wire("radial 2", foot, {0, r, base}, common.radius_m));
                    design.wires.push_back(wire("radial 3", foot, {-r, 0, base}, common.radius_m));
                    design.wires.push_back(wire("radial 4", foot, {0, -r, base}, common.radius_m));
                }
                design.feed = {0, 1};  // the radiator's base
                return design;
            };
            break;
        }
        case EntryId::reduced_dipole: {
            const double outer = figures.metres("Antenna Legs -A- are");
            const double inner = figures.metres("Antenna legs -B- are");
            const double inductance_h = figures.value("The Load Inductance is") * 1e-6;
            model.lengths = figures.lengths({"Antenna Legs -A- are", "Antenna legs -B- are", "The Reduced Length is"});
            model.design = [common, outer, inner, inductance_h](double scale, const NecSweep& sweep) {
                NecDesign design = begin(common, sweep);
                const double z = common.base_m;
                const double a = outer * scale;
                const double b = inner * scale;
                // The outer legs run outward from the coils, so that each
                // coil is on its leg's first segment.
                design.wires.push_back(wire("left outer leg", {0, -b, z}, {0, -(a + b), z}, common.radius_m));
                design.wires.push_back(wire("inner legs", {0, -b, z}, {0, b, z}, common.radius_m));
                design.wires.push_back(wire("right outer leg", {0, b, z}, {0, a + b, z}, common.radius_m));
                design.feed = {1, 0};
                // Each coil on the outer leg's segment at the inner leg's end.
                design.inductors.push_back({{0, 1}, inductance_h});
                design.inductors.push_back({{2, 1}, inductance_h});
                return design;
            };
            break;
        }
        default: return std::nullopt;
    }
    if (!figures.ok() || !model.design) return std::nullopt;
    if (entry != EntryId::vertical) model.height_m = common.base_m;
    return model;
}
