/*
 * Pairs a read-only notification record with the service that hands it out. Schedule takes the
 * texts and a moment and answers with a shared record, and Pending lists records of the same
 * interface. The DateTime alias also types the trigger times of INotificationService.
 */
#pragma once
// Local notifications that the game schedules on the device.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kernel/interfaces/IService.h"

namespace kernel {

using DateTime = std::chrono::system_clock::time_point;

class ILocalGameNotifiation {
public:
    virtual ~ILocalGameNotifiation() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Body() const = 0;
    virtual const std::string& Image() const = 0;
    virtual DateTime Time() const = 0;
};

class LocalGameNotification : public ILocalGameNotifiation {
public:
    LocalGameNotification(std::string title, std::string body, std::string image, DateTime time)
        : title_(std::move(title)), body_(std::move(body)), image_(std::move(image)), time_(time) {}
    // The reference points into this record, so hold the shared_ptr while using it or copy the
    // text.
    const std::string& Title() const override { return title_; }
    const std::string& Body() const override { return body_; }
    const std::string& Image() const override { return image_; }
    DateTime Time() const override { return time_; }

private:
    std::string title_, body_, image_;
    // An absolute moment, not a delay: for ten minutes ahead, pass system_clock::now() +
    // std::chrono::minutes(10).
    DateTime time_;
};

class ILocalNotificationServices : public virtual IService {
public:
    virtual std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title,
                                                            const std::string& body,
                                                            const std::string& image,
                                                            DateTime time) = 0;
    virtual std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const = 0;
};

}  // namespace kernel
