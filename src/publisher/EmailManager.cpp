/*
 * Completes the e-mail label once Answer has ruled out "-1"; without a label nothing happens.
 */
#include "publisher/EmailManager.h"

#include "engine/ui/widgets/Text.h"

namespace ng {

void EmailManager::Offered(const std::string& value) {
    if (Text* label = EmailNum.get()) label->text = kLabelPrefix + value + emailDomainSuffix;
}

}  // namespace ng
