#pragma once
// Runs a piece of work in a child process whose files may not grow beyond a limit,
// the way a full disk stops a save part way. The work's text comes back to the test.
#include <functional>
#include <QString>

namespace testsupport {

struct ChildResult {
    bool finished = false; // the child ran to its end (it did not crash)
    QString text;          // what the work returned
};

ChildResult runWithFileSizeLimit(long long limitBytes, const std::function<QString()>& work);

// The same where every sync to the disk (fsync, fdatasync) fails with EIO, the
// way the system tells of a write the disk could not complete after write()
// took its bytes. finished is false where the system cannot make syncs fail.
ChildResult runWithFailingSync(const std::function<QString()>& work);

// The work alone in a child process: one that ends the process midway (a
// save killed) leaves the files as a kill would, and finished false.
ChildResult runInChildProcess(const std::function<QString()>& work);

// The work in a child process that may take no more than room bytes of memory
// beyond what it holds as it starts, the way a small or busy machine refuses
// an allocation part way through a command.
ChildResult runWithMemoryLimit(long long roomBytes, const std::function<QString()>& work);
// False under the address sanitizer, which maps memory of its own and ends the
// program when the limit refuses it: there the limit is no short machine.
constexpr bool memoryLimitsApply() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

} // namespace testsupport
