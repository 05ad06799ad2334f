// The wait-site record of the waiting widgets.
#include "widgets/wait_site.h"

#include "console/console.h"

namespace {

WaitSite current_site = WaitSite::none;

// Puts the site back to none however the wait ends (a key, or ProgramEnd).
class SiteRecord {
public:
    explicit SiteRecord(WaitSite site) { current_site = site; }
    ~SiteRecord() { current_site = WaitSite::none; }
    SiteRecord(const SiteRecord&) = delete;
    SiteRecord& operator=(const SiteRecord&) = delete;
};

}  // namespace

std::string wait_key_at(WaitSite site) {
    const SiteRecord record(site);
    return wait_key();
}

std::string wait_key_or_at(WaitSite site, int wake_fd) {
    const SiteRecord record(site);
    return wait_key_or(wake_fd);
}

WaitSite current_wait_site() { return current_site; }
