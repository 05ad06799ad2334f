// libasound, loaded when the sound device is first to be used rather than
// linked: a session that rings the bell, is silent or is remote never loads
// it, start-up does not pay for it, and a machine without it still runs
// (with the bell). Every function the sound-device sink calls is reached
// through here.
#pragma once

#include <alsa/asoundlib.h>

struct AlsaLibrary {
    decltype(&snd_lib_error_set_handler) lib_error_set_handler;
    decltype(&snd_config_update_free_global) config_update_free_global;
    decltype(&snd_pcm_open) pcm_open;
    decltype(&snd_pcm_close) pcm_close;
    decltype(&snd_pcm_nonblock) pcm_nonblock;
    decltype(&snd_pcm_state) pcm_state;
    decltype(&snd_pcm_prepare) pcm_prepare;
    decltype(&snd_pcm_drain) pcm_drain;
    decltype(&snd_pcm_drop) pcm_drop;
    decltype(&snd_pcm_writei) pcm_writei;
    decltype(&snd_pcm_recover) pcm_recover;
    decltype(&snd_pcm_hw_params_malloc) pcm_hw_params_malloc;
    decltype(&snd_pcm_hw_params_free) pcm_hw_params_free;
    decltype(&snd_pcm_hw_params_any) pcm_hw_params_any;
    decltype(&snd_pcm_hw_params_set_access) pcm_hw_params_set_access;
    decltype(&snd_pcm_hw_params_set_format) pcm_hw_params_set_format;
    decltype(&snd_pcm_hw_params_set_rate_resample) pcm_hw_params_set_rate_resample;
    decltype(&snd_pcm_hw_params_set_channels_near) pcm_hw_params_set_channels_near;
    decltype(&snd_pcm_hw_params_set_rate_near) pcm_hw_params_set_rate_near;
    decltype(&snd_pcm_hw_params_set_buffer_time_near) pcm_hw_params_set_buffer_time_near;
    decltype(&snd_pcm_hw_params_set_period_time_near) pcm_hw_params_set_period_time_near;
    decltype(&snd_pcm_hw_params) pcm_hw_params;
    decltype(&snd_pcm_hw_params_get_rate) pcm_hw_params_get_rate;
    decltype(&snd_pcm_hw_params_get_channels) pcm_hw_params_get_channels;
    decltype(&snd_pcm_sw_params_malloc) pcm_sw_params_malloc;
    decltype(&snd_pcm_sw_params_free) pcm_sw_params_free;
    decltype(&snd_pcm_sw_params_current) pcm_sw_params_current;
    decltype(&snd_pcm_sw_params_set_start_threshold) pcm_sw_params_set_start_threshold;
    decltype(&snd_pcm_sw_params) pcm_sw_params;
};

// The library, loaded by the first call; null, then and ever after, when it
// is not installed or lacks a function. It stays loaded once loaded.
// Prints nothing.
const AlsaLibrary* alsa_library();

// Loads the library by `file_name` (as dlopen looks it up) and resolves its
// functions into `functions`; false when either fails, with nothing left
// loaded. alsa_library() keeps the result of its first call.
bool load_alsa_library(const char* file_name, AlsaLibrary& functions);
