// The picture --plot=FILE writes: the modelled SWR curve and, when the
// model has the pattern, its azimuth and elevation cuts, drawn through
// PLplot as SVG (its own driver, the texts kept as text) or PNG (its cairo
// driver), by the file's extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nec/modelling.h"
#include "shell/options.h"

enum class PlotFormat { svg, png };

// The format the file name's extension asks for (".svg" or ".png", in any
// case); none for any other.
std::optional<PlotFormat> plot_format(std::string_view file_name);

// The extensions plot_format takes, for the refusal of another.
inline constexpr std::string_view kPlotExtensions = ".svg or .png";

// Why the request's --plot is refused, as one line (a usage error), or ""
// when it is fine or not given: a file name without one of the extensions,
// or --plot without --model or --sweep.
std::string plot_refusal(const ModellingRequest& request);

struct PlotFile {
    std::string bytes;  // the file, when drawn
    std::string error;  // one line, when not
};

// The picture of the figures, titled with the answer's title line.
PlotFile model_plot(const ModelFigures& figures, const std::string& title, PlotFormat format);

// Draws the picture and writes it to `path` whole (a new file beside it,
// renamed over it); "" when written, else the reason as one line.
std::string write_model_plot(const std::string& path, PlotFormat format, const ModelFigures& figures,
                             const std::string& title);
