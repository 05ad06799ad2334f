// The sample designs of the NEC tests.
#include "nec/sample_designs.h"

// Builds the fixed designs that the deck and output tests share, each function filling a NecDesign
// from constants and sample_designs pairing each result with the name of its stored files. The
// stored decks are compared with what these designs produce, so changing a value here means
// writing the decks again and then running nec2c on them. Feeds name a wire by its index from 0
// and then a segment, where 0 stands for the middle of the wire.
NecDesign sample_dipole(NecGround ground) {
    const double height = ground == NecGround::free_space ? 0.0 : 10.0;
    NecDesign design;
    design.title = "half-wave dipole";
    design.notes = {"frequency 14.2 MHz", "length 10.1 m, 1 mm copper wire"};
    design.wires = {{"dipole", {0.0, -5.05, height}, {0.0, 5.05, height}, 0.001}};
    design.feed = {0, 0};
    design.conductivity_s_per_m = kCopperConductivity;
    design.ground = ground;
    // Start, step and count: 13.8 + 8 x 0.1 = 14.6 MHz. The pairing test cuts the stored output by
    // these nine blocks.
    design.sweep = {13.8, 0.1, 9};
    if (ground == NecGround::free_space) {
        design.pattern = NecPatternCut{0.0, 90.0};
    } else {
        // A horizontal wire over ground radiates nothing along the horizon, so this cut is taken
        // at 30 degrees elevation.
        design.pattern = NecPatternCut{30.0, 90.0};
    }
    return design;
}

NecDesign sample_quad_loop() {
    const double side = 5.55;
    const double bottom = 8.0;
    const NecPoint bottom_left{0.0, -side / 2, bottom};
    const NecPoint bottom_right{0.0, side / 2, bottom};
    const NecPoint top_right{0.0, side / 2, bottom + side};
    const NecPoint top_left{0.0, -side / 2, bottom + side};
    NecDesign design;
    design.title = "quad loop";
    design.notes = {"frequency 14.2 MHz", "side 5.55 m"};
    // Each wire starts at the very point where the one before ends, and the last returns to the
    // first corner, which closes the loop. The bottom wire must stay first, as the feed refers to
    // index 0.
    design.wires = {
        {"bottom", bottom_left, bottom_right, 0.001},
        {"right", bottom_right, top_right, 0.001},
        {"top", top_right, top_left, 0.001},
        {"left", top_left, bottom_left, 0.001},
    };
    design.feed = {0, 0};
    design.ground = NecGround::perfect;
    design.sweep = {13.9, 0.2, 4};
    return design;
}

NecDesign sample_yagi() {
    const double radius = 0.0125;
    NecDesign design;
    design.title = "three-element beam";
    design.notes = {"frequency 14.2 MHz", "boom 8.4 m"};
    design.wires = {
        {"reflector", {-4.2, -5.35, 0.0}, {-4.2, 5.35, 0.0}, radius},
        {"driven element", {0.0, -5.0, 0.0}, {0.0, 5.0, 0.0}, radius},
        {"director", {4.2, -4.75, 0.0}, {4.2, 4.75, 0.0}, radius},
    };
    // Index 1 is the driven element, because the reflector is listed before it.
    design.feed = {1, 0};
    design.conductivity_s_per_m = kAluminiumAlloyConductivity;
    design.sweep = {14.0, 0.2, 3};
    design.pattern = NecPatternCut{0.0, 30.0};
    return design;
}

NecDesign sample_loaded_dipole() {
    NecDesign design;
    design.title = "loaded dipole";
    design.notes = {"frequency 7.1 MHz", "length 12 m, coils halfway along each leg"};
    // The count of 15 is given because the coils below are placed by segment number. Segments are
    // 0.8 m long, so 4 and 12 have their centres at -3.2 m and +3.2 m, mirrored about the middle
    // segment, 8.
    design.wires = {{"dipole", {0.0, -6.0, 12.0}, {0.0, 6.0, 12.0}, 0.001, 15}};
    design.feed = {0, 0};
    design.conductivity_s_per_m = kCopperConductivity;
    design.inductors = {{{0, 4}, 1.7e-5, 2.0}, {{0, 12}, 1.7e-5, 2.0}};
    design.ground = NecGround::average;
    design.sweep = {6.9, 0.1, 5};
    return design;
}

NecDesign sample_vertical() {
    NecDesign design;
    design.title = "quarter-wave vertical";
    design.notes = {"frequency 14.2 MHz", "height 5.1 m"};
    design.wires = {{"radiator", {0.0, 0.0, 0.0}, {0.0, 0.0, 5.1}, 0.005}};
    // Segment 1 lies at the wire's first point, so the radiator has to be listed from the ground
    // upwards.
    design.feed = {0, 1};
    design.ground = NecGround::perfect;
    design.sweep = {13.8, 0.2, 5};
    design.pattern = NecPatternCut{20.0, 180.0};
    return design;
}

// The names are file stems, to which the tests add .nec or .out; a renamed sample needs its stored
// files renamed too.
std::vector<SampleDesign> sample_designs() {
    return {
        {"dipole_free_space", sample_dipole()},
        {"dipole_average_ground", sample_dipole(NecGround::average)},
        {"quad_loop", sample_quad_loop()},
        {"yagi", sample_yagi()},
        {"loaded_dipole", sample_loaded_dipole()},
        {"vertical", sample_vertical()},
    };
}
