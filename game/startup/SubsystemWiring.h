#pragma once
// Every hook through which a subsystem reaches one built above it is filled here, in one place,
// so who talks to whom reads from one file. The reset list clears the hooks and calls this
// again; a test or a stand-alone demo scene may put a stand-in into a hook after that.
namespace gorsan {

void WireSubsystems();

}  // namespace gorsan
