// The full-screen program's model page, laid out as a pure function of the
// modelled figures: a framed 80x25 page with the design's title, the
// figures as the command line words them (the lengths to cut to in the
// design's own feet and inches), the notes, a compact SWR curve and, for a
// beam, a small azimuth pattern. The pages shown while nec2c runs and when
// it cannot run share its frame. Nothing here draws on the console or waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "nec/modelling.h"

// The figures' lines as the page words them, each at most kModelPageWidth
// characters (the notes wrapped): the figures, then the notes.
inline constexpr int kModelPageWidth = 76;
std::vector<std::string> model_page_lines(const ModelFigures& figures);

// The page of a finished model.
TextScreen model_page_screen(std::string_view title, const ModelFigures& figures);
// The page while nec2c runs: Esc cancels.
TextScreen model_running_screen(std::string_view title);
// The page when there is no model: the reason in one line, any key returns.
TextScreen model_failed_screen(std::string_view title, std::string_view problem);
