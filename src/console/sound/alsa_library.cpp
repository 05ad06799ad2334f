// Loading libasound with dlopen and resolving its functions by name.
#include "console/sound/alsa_library.h"

#include <dlfcn.h>

namespace {

// Function is deduced from the member passed in, so the cast gives the address the signature that
// asoundlib.h declares for it. Nothing checks that the name and the member belong together: a
// mismatched pair still compiles and then calls one function through another's type.
template <class Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

// RTLD_NOW makes a symbol the library itself cannot resolve fail here, not in the middle of a
// later call. The contents of functions may be used only after true: on false some members can
// hold addresses in a library already closed.
bool load_alsa_library(const char* file_name, AlsaLibrary& functions) {
    // RTLD_LOCAL: its names stay out of the program's global scope, which
    // keeps them from meeting anything else loaded later.
    void* library = dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    // The chain stops at the first missing name, leaving that member null and the later ones as
    // they were.
    const bool complete =
        resolve(library, "snd_lib_error_set_handler", functions.lib_error_set_handler) &&
        resolve(library, "snd_config_update_free_global", functions.config_update_free_global) &&
        resolve(library, "snd_pcm_open", functions.pcm_open) &&
        resolve(library, "snd_pcm_close", functions.pcm_close) &&
        resolve(library, "snd_pcm_nonblock", functions.pcm_nonblock) &&
        resolve(library, "snd_pcm_state", functions.pcm_state) &&
        resolve(library, "snd_pcm_prepare", functions.pcm_prepare) &&
        resolve(library, "snd_pcm_drain", functions.pcm_drain) &&
        resolve(library, "snd_pcm_drop", functions.pcm_drop) &&
        resolve(library, "snd_pcm_writei", functions.pcm_writei) &&
        resolve(library, "snd_pcm_recover", functions.pcm_recover) &&
        resolve(library, "snd_pcm_hw_params_malloc", functions.pcm_hw_params_malloc) &&
        resolve(library, "snd_pcm_hw_params_free", functions.pcm_hw_params_free) &&
        resolve(library, "snd_pcm_hw_params_any", functions.pcm_hw_params_any) &&
        resolve(library, "snd_pcm_hw_params_set_access", functions.pcm_hw_params_set_access) &&
        resolve(library, "snd_pcm_hw_params_set_format", functions.pcm_hw_params_set_format) &&
        resolve(library, "snd_pcm_hw_params_set_rate_resample", functions.pcm_hw_params_set_rate_resample) &&
        resolve(library, "snd_pcm_hw_params_set_channels_near", functions.pcm_hw_params_set_channels_near) &&
        resolve(library, "snd_pcm_hw_params_set_rate_near", functions.pcm_hw_params_set_rate_near) &&
        resolve(library, "snd_pcm_hw_params_set_buffer_time_near", functions.pcm_hw_params_set_buffer_time_near) &&
        resolve(library, "snd_pcm_hw_params_set_period_time_near", functions.pcm_hw_params_set_period_time_near) &&
        resolve(library, "snd_pcm_hw_params", functions.pcm_hw_params) &&
        resolve(library, "snd_pcm_hw_params_get_rate", functions.pcm_hw_params_get_rate) &&
        resolve(library, "snd_pcm_hw_params_get_channels", functions.pcm_hw_params_get_channels) &&
        resolve(library, "snd_pcm_sw_params_malloc", functions.pcm_sw_params_malloc) &&
        resolve(library, "snd_pcm_sw_params_free", functions.pcm_sw_params_free) &&
        resolve(library, "snd_pcm_sw_params_current", functions.pcm_sw_params_current) &&
        resolve(library, "snd_pcm_sw_params_set_start_threshold", functions.pcm_sw_params_set_start_threshold) &&
        resolve(library, "snd_pcm_sw_params", functions.pcm_sw_params);
    // On success the handle is dropped without dlclose, because the resolved pointers lead into
    // the library and would dangle if it were unloaded.
    if (!complete) dlclose(library);
    return complete;
}

const AlsaLibrary* alsa_library() {
    static AlsaLibrary functions;
    // Initialised once, even when several threads call at the same time, so a failed load is
    // remembered and not tried again. It has to come after functions, which its initialiser fills.
    static const bool loaded = load_alsa_library("libasound.so.2", functions);
    return loaded ? &functions : nullptr;
}
