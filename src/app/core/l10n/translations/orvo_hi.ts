<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>%s / %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s / 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s B</source>
        <translation>%s B</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s GB</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s KB</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s MB</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>%s प्रतिभागी</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s बैज</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>सीमा से %s वर्ण अधिक</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s बनाई गईं, %s नहीं बन सकीं: रूम पहले से बुक था।</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s दिन</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s प्रति इकाई</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>एजेंडा में %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s आइटम का अभी तक कोटेशन नहीं है।</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s मिनट</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s को बाहरी पार्टनर चाहिए</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s का कभी जवाब नहीं मिला</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s नए</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s नई सूचनाएँ</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s आइटम</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s / %s का साइन-ऑफ़ हो गया</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s / %s साइन-ऑफ़ · %s की प्रतीक्षा</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s बाकी</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s लोग</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s प्रमोटर · %s पैसिव · %s डिट्रैक्टर</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s रेटिंग</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s रेटिंग</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s रीशेड्यूल</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s हल हुए</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s रूम बुकिंग बनाई गईं।</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s रूम</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>%s सेटअप</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>आज %s स्लॉट उपलब्ध</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s विज़िट</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s प्रतीक्षा में</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s कोटेशन की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s बिना रूम के</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% उपयोग हुआ</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% आए (अपेक्षित %s)</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, हमें आपकी छवि के उपयोग के लिए आपकी अनुमति चाहिए।</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s दिन</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s दिन पहले</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s घंटे</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s घंटे %s मिनट</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s घंटे पहले</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s घंटे खाली</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s मिनट</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s मिनट पहले</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s और</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 नई सूचना</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. आप किन मुख्य टेक्नोलॉजी क्षेत्रों को जानना चाहते हैं?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. आपकी प्रमुख बिज़नेस चुनौतियाँ या फ़ोकस क्षेत्र क्या हैं?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. कौन-कौन शामिल होगा और उनकी भूमिकाएँ क्या हैं?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. आप किन विशिष्ट समस्याओं का समाधान चाहते हैं?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. इस सत्र से आप क्या हासिल करना चाहते हैं?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>एक ब्लॉक कम से कम 15 मिनट का होना चाहिए।</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>बुकिंग तभी स्वीकृत होती है जब नीचे दिए गए हर क्षेत्र का साइन-ऑफ़ हो जाए।</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>क्लाइंट पार्टनर एक तारीख बुक करता है और बताता है कि उसे हर क्षेत्र से क्या चाहिए।</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>क्लाइंट के क्षेत्र पर संवादात्मक या एजेंटिक डेमो।</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>कुछ सवाल, ताकि हम अनुभव को आपके अनुसार तैयार कर सकें।</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>एक मैनेजर को आपकी एक्सेस स्वीकृत करनी होगी। स्वीकृति मिलते ही आपको सूचना मिलेगी — आप ऐप बंद कर सकते हैं।</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>हर अनुरोध की समीक्षा एक मैनेजर करता है। स्वीकृति मिलते ही आप अपने चुने हुए पासवर्ड से साइन इन कर सकते हैं।</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>एक मैनेजर अनुरोध की समीक्षा करता है। स्वीकृति के बाद आप इस यूज़र से साइन इन करेंगे और पहली बार में अपना पासवर्ड सेट करेंगे।</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>एक सुबह,
या पूरा
हफ़्ता।</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>बनाने के बाद एक वन-टाइम पासवर्ड जनरेट होकर दिखाया जाता है — इसे आगे दे दें, बाद में इसे वापस नहीं पाया जा सकता।</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>इस क्लाइंट की समस्या के लिए बना काम करने वाला प्रोटोटाइप।</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>एक्सेस टिकट</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>अधिकृत प्रवेश</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>एक्सेस बैज</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>एक्सेस जानकारी</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>किसी भी ब्राउज़र से तुरंत एक्सेस करें</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>एक्सेस अनुरोध अस्वीकृत</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>इस इवेंट को फंड करने वाला खाता / वर्टिकल</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>खाता बन गया!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>खाता स्वामी</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>कार्रवाई</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>प्रतिभागी जोड़ें</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>और जोड़ें (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>दिन जोड़ें</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>एक छोटा अक्षर जोड़ें</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>एक अंक जोड़ें</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>एक चिह्न जोड़ें (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>एक बड़ा अक्षर जोड़ें</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>एक और प्रतिभागी जोड़ें</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>एक और दिन जोड़ें</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>ब्लॉक जोड़ें</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>इस विज़िट के प्रतिभागियों की जानकारी जोड़ें (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>कीमत जोड़ें</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>इस विज़िट पर आने वाले लोगों को जोड़ें, उनके बैज यहाँ प्रिंट के लिए तैयार बन जाएँगे।</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>कैलेंडर में जोड़ें</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>अपने कैलेंडर में जोड़ें</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>अतिरिक्त नोट्स</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>एडमिन</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>दोपहर</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>एजेंडा</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>एजेंडा और रूम</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>एजाइल स्पेस</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>एजाइल, ब्रीफ़िंग, कॉन्फ़्रेंस और थिंकिंग स्पेस — अलग से बुक किए जा सकते हैं, पूरे एंगेजमेंट जैसी ही स्वीकृति प्रक्रिया के साथ।</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>एजाइल, ब्रीफ़िंग, कॉन्फ़्रेंस या थिंकिंग स्पेस</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>क्लाइंट के साथ सहमति</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>अलर्ट</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>सभी %s साइन-ऑफ़ मिल गए हैं।</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>सभी कार्रवाइयाँ</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>सभी संसाधन</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>सब देख लिया!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>पूरे दिन</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>सभी दिन</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>सभी क्षेत्रों का साइन-ऑफ़ हो गया</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>अब तक · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>पहले से एक्सेस है? साइन इन करें</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>एडमिन आपको टेक और डिज़ाइन, मार्केटिंग या बिज़नेस में जोड़ सकता है।</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>एक कार्यकारी प्रायोजक शामिल है</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>दर्शकों के अनुरूप मौजूदा उत्पाद का लाइव प्रदर्शन।</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>तैयारी में हमारी मदद के लिए सवालों के जवाब दें</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>इस क्षेत्र का कोई भी ज़िम्मेदार व्यक्ति साइन कर सकता है। तीन हस्ताक्षर चाहिए — हर क्षेत्र से एक।</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>रूम, मेहमानों या आतिथ्य के बारे में कुछ ऐसा जो उन्हें पता होना चाहिए?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>टीम को जो कुछ पता होना चाहिए…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook डेस्कटॉप या अन्य</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>स्वीकृति क्षेत्र</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>स्वीकृत करें</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s (%s) को स्वीकृत करें</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>बुकिंग स्वीकृत करें</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>यूज़र स्वीकृत करें</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>अपनी Wear OS वॉच पर दिखाया गया कोड स्वीकृत करें</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>इस बुकिंग को स्वीकृत करें?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>हर क्षेत्र का साइन-ऑफ़ होने के बाद ही स्वीकृत होता है।</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>स्वीकृत, लेकिन क्षेत्र सेट नहीं हुआ: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>संग्रहीत बातचीत</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>क्या आप वाकई यह बुकिंग रद्द करना चाहते हैं? यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>क्या आप वाकई %s को हटाना चाहते हैं? यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>क्या आप वाकई लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>क्या आप वाकई साइन आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>क्षेत्र सफलतापूर्वक अपडेट हुए!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>लगभग 40 लोग, दोपहर का भोजन शामिल।</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>आगमन समय, ड्राइवर, विशेष ज़रूरतें</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>नई तारीख माँगें</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>नया समय माँगें</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>आपको आमंत्रित करने वाले व्यक्ति से नया लिंक माँगें।</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>जानकारी सुधारने को कहें</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>%s को आकलन किया गया</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>आकलन, फिर बुकिंग, फिर स्वीकृति।</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>आकलन जो बुकिंग में बदले</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>भूमिकाएँ सौंपें</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>कम से कम %s वर्ण</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>कम से कम 2 वर्ण</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>कम से कम 8 वर्ण</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>कम से कम एक भूमिका चुनी जानी चाहिए।</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>फ़ाइल संलग्न करें</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>प्रमुख की स्वीकृति संलग्न करें</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>अटैचमेंट (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>अटैचमेंट (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>प्रतिभागी</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>प्रतिभागी (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>प्रतिभागी (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>प्रतिभागियों की संख्या रूम की क्षमता (%s) से अधिक है</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>अपडेट आवश्यक</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>ऐप का उपयोग जारी रखने के लिए अभी अपडेट करें।</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>ऐप का उपयोग जारी रखने के लिए अपडेट करें।</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>ऑडिट</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>उपलब्ध</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>अभी उपलब्ध</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>उपलब्ध समय</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>अवतार सफलतापूर्वक अपडेट हुआ!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>औसत प्रतिभागी</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>औसत लागत</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>औसत फ़िट स्कोर</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>हर आयाम का औसत, 1 से 5।</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>औसत स्कोर, स्वीकृत</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>औसत स्कोर, स्वीकृत नहीं</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>साइन-ऑफ़ तक औसत दिन</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>लॉगिन पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>बुकिंग विकल्पों पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>साइन इन पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>बैज</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>बैग तैयार</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>बैंड या संगीत</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>बैनर तैयार</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>मूल जानकारी</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>बैज से पहले</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>बायोमेट्रिक लॉगिन विफल: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>बुक करें</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s बुक करें</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>रूम बुक करें</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>अभी बुक करें</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>बुक किया गया</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>किसने बुक किया</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>बुकिंग का विवरण</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>बुकिंग ID आवश्यक है</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>बुकिंग जानकारी</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>बुकिंग सफलतापूर्वक स्वीकृत हुई!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>बुकिंग रद्द हुई</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>बुकिंग सफलतापूर्वक बनाई गई!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>बुकिंग फ़ॉर्म पैनल</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>बुकिंग नहीं मिली</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>बुकिंग सूचनाएँ</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>बुकिंग अनुरोध यहाँ दिखेंगे</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>बुकिंग सफलतापूर्वक रीशेड्यूल हुई! स्थिति बदलकर समीक्षाधीन हो गई है।</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>बुकिंग सफलतापूर्वक शेयर की गई</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>बुकिंग सफलतापूर्वक अपडेट हुई!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>बुकिंग सफलतापूर्वक अपडेट हुई! स्थिति बदलकर समीक्षाधीन हो गई है।</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>बुकिंग: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>बुकिंग</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>संगठन का संक्षिप्त विवरण</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>आपकी समस्या का संक्षिप्त सारांश</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>ब्रीफ़िंग रूम</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>अपने क्लाइंट्स को
Orvo पर
लाएँ।</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>बजट स्वीकृत</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>बजट चक्र</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>बजट सूची</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>बग</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>यहाँ दिन का कार्यक्रम बनाएँ। प्रकाशित करने पर रूम बुक हो जाते हैं।</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>सबसे व्यस्त घंटे</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>बिज़नेस</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>वर्टिकल के अनुसार</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>सी-लेवल या प्रेस शामिल होंगे</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>बुकिंग रद्द करें</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>इस बुकिंग को रद्द करें। इसका उपयोग उन स्वीकृत बुकिंग के लिए किया जा सकता है जिन्हें रद्द करना हो।</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>रद्द करने का कारण</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>रद्द करने का कारण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>पिछली तारीख बुक नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>पिछला समय बुक नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>क्षमता</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>क्षमता: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>कैटरिंग आपूर्तिकर्ता</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>किराए पर कुर्सियाँ</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>बदलाव
अनुरोध</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>कीमत बदलें</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>उठाए गए बदलाव अनुरोध</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>स्थिति बदलें</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>चेक-इन</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>पूरे हुए चेकलिस्ट आइटम</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>नई तारीख चुनें</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>तारीख चुनें</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>पासवर्ड चुनें</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>रूम चुनें</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>विज़िट या इनोवेशन एक्सचेंज में से चुनें</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>एंगेजमेंट का प्रकार चुनें।</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>विज़िट अनुभव का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>फ़िल्टर हटाएँ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>बुकिंग के लिए तैयार। Orvo विज़िट, इनोवेशन एक्सचेंज और हैकथॉन तीनों उपलब्ध हैं — ऊपर दिया गया रास्ता एक सुझाव है, सीमा नहीं।</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>रीशेड्यूल करने के लिए किसी उपलब्ध तारीख पर क्लिक करें</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>क्लाइंट विज़िट, एंगेजमेंट और इवेंट — सब एक ही जगह से।</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>आकलन किए गए क्लाइंट</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>पैनल बंद करें</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>कॉकटेल</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>कॉफ़ी ब्रेक</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>आगामी</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>कमांड पैलेट</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>कंपनी का नाम</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>कंप्रेस्ड फ़ाइल</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>कॉन्फ़्रेंस रूम</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>कीमत की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>पुष्टि हो गई</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>%s द्वारा पुष्टि की गई</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>वॉच कनेक्ट करें</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>सामग्री स्थल पर लोड और परीक्षण की गई</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>कॉर्पोरेट ई-मेल</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>कॉर्पोरेट यूज़र</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>लागत और स्थान</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>बुक नहीं हो सका</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>बैज एक्सपोर्ट नहीं हो सके: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>डैशबोर्ड लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>इन फ़िल्टरों के आँकड़े लोड नहीं हो सके: दिखाए गए आँकड़े पिछले फ़िल्टरों के हैं।</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>यह सेक्शन लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>कैलेंडर फ़ाइल नहीं खुल सकी।</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>कैलेंडर नहीं खुल सका।</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>बैज प्रिंट नहीं हो सके: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>आपका फ़िंगरप्रिंट नहीं पढ़ा जा सका। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>सेव नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>सुरक्षित कनेक्शन नहीं बन सका। अपने डिवाइस की तारीख और समय जाँचें, या कोई दूसरा नेटवर्क आज़माएँ।</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका। थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>बुकिंग बनाएँ</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>आमंत्रण बनाएँ</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>नया यूज़र बनाएँ</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>सहायता टिकट बनाएँ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>बनाया गया</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>%s द्वारा बनाया गया</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>टिकट बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>आकलन किया गया क्लाइंट</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>ग्राहक को खुश करने वाला पल</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>डैशबोर्ड</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>डेटा स्टोरी या डैशबोर्ड</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>बुक किए गए दिन</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>निर्णय तक दिन</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>प्रस्ताव तक दिन</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>कोटेशन तक दिन</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>डील की स्थिति</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>दांव पर सौदे का मूल्य (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>अपनी ज़रूरतें बताएँ</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>बताएँ कि आपकी टीम को क्या चाहिए, साथ में अपना लागत अनुमान दें। मार्केटिंग कीमतों की पुष्टि करती है और प्रस्ताव प्रस्तुत करती है।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>यूज़र हटाएँ</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>डिज़ाइन की गई कहानी, सामान्य टेम्पलेट नहीं।</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>आपकी समस्या का विस्तृत विवरण</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>क्या आकलन सही साबित हुआ?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>आहार संबंधी प्रतिबंध एकत्र किए गए</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>बुकिंग छोड़ दें?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>अलग-अलग क्लाइंट, उनकी सबसे हाल की विज़िट के अनुसार।</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>अगली मीटिंग में ज़बरदस्ती ज़्यादा स्कोर न लाएँ। कमियों को बातचीत के संकेत के रूप में इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK सीधे डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>फ़ाइल डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>सभी डाउनलोड करें (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>डाउनलोड विफल: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>अपने प्लेटफ़ॉर्म के लिए डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>इंस्टॉलर डाउनलोड करें (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz डाउनलोड करें</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>डाउनलोड हुआ: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>दस्तावेज़ डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>एक .ics फ़ाइल डाउनलोड करता है।</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>एंगेजमेंट · तारीख</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>हर क्षेत्र अपने हिस्से की समीक्षा करता है</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>हर क्षेत्र अपने हिस्से की समीक्षा करता है। जिनका साइन-ऑफ़ बाकी है, उन्हें याद दिलाएँ।</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>संपादन आवश्यक</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>संपादन का अनुरोध किया गया</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>रूम बुकिंग संपादित करें</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>ब्लॉक संपादित करें</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>जानकारी संपादित करें</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>संपादन का अनुरोध किया गया</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>संपादन का अनुरोध सफलतापूर्वक भेजा गया</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>प्रयास सिस्टम से मापा गया, गुणवत्ता इवेंट के बाद की रेटिंग से।</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ई-मेल</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>ई-मेल (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>ई-मेल आवश्यक है</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>ई-मेल*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>इमोजी</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>कर्मचारी ID</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>कर्मचारी ID आवश्यक है</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>समाप्ति समय</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>समाप्ति समय</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>समाप्ति समय, शुरुआती समय के बाद होना चाहिए</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>एंगेजमेंट</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>एंगेजमेंट का विवरण</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>एंगेजमेंट का प्रकार</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>एंगेजमेंट सत्यापित</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>एंगेजमेंट</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>एंगेजमेंट, इवेंट और रूम बुकिंग एक ही अक्ष पर।</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>कम से कम 1 की मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>मान्य ई-मेल दर्ज करें</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>मान्य कीमत दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>नया पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>संगठन/कंपनी का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>अपनी कर्मचारी ID दर्ज करें</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>अपना पूरा नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>अपना पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>एंटरप्राइज़ समाधान</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>आधुनिक ऑफ़िस के लिए एंटरप्राइज़-स्तरीय शेड्यूलिंग सिस्टम।
सभी प्लेटफ़ॉर्म पर रियल-टाइम सूचनाओं के साथ विज़िट,
रूम बुकिंग और क्षमता प्रबंधित करें।</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>ऑडियो चलाने में त्रुटि</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>बुकिंग लोड करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>बुकिंग लोड करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>बुकिंग स्वीकृत करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>बुकिंग रद्द करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>लिंक कॉपी करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>बुकिंग बनाने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>टिकट बनाने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>एजेंडा लोड करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>उपलब्धता लोड करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>ड्राफ़्ट लोड करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>सूचनाएँ लोड करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>रूम लोड करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>डाउनलोड लिंक खोलने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>फ़ाइल चुनने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>संपादन का अनुरोध करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>रीशेड्यूल का अनुरोध करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>बुकिंग रीशेड्यूल करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>GIF भेजने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>संदेश भेजने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>शेयर करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>बुकिंग अपडेट करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>स्थिति अपडेट करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>फ़ाइलें अपलोड करने में त्रुटि: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>त्रुटि: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>अनुमानित लागत (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>अनुमानित इकाई लागत (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>इवेंट और डील की जानकारी</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>इवेंट का प्रकार</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>इवेंट आपके कैलेंडर में सफलतापूर्वक जोड़ा गया!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo में इवेंट</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>इवेंट का दिन</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>इवेंट के दिन</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>इवेंट का नाम आवश्यक है</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>इवेंट की विज़ुअल पहचान</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>इवेंट और रूम बुकिंग साथ-साथ।</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>हर ब्लॉक का एक नाम होना चाहिए।</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>हर टीम बताती है कि उसे क्या चाहिए; आप कीमतों की पुष्टि करते हैं और प्रस्ताव प्रस्तुत करते हैं।</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>किसी क्षेत्र के बंद होने से पहले उसके सभी लोगों का साइन-ऑफ़ ज़रूरी है।</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>सब कुछ</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo में सब कुछ</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>आपकी कतार में सब कुछ साइन-ऑफ़ हो चुका है।</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel स्प्रेडशीट</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>अपेक्षित परिणाम तय</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>माँगे गए अनुभव।</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>बनाए जाने वाले अनुभव: प्रोटोटाइप, इमर्सिव, वीडियो, डेमो।</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>प्रदान किए जाने वाले अनुभव</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>समय-सीमा समाप्त</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7 दिन में समाप्त होगा</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>बताएँ कि क्या संपादित करना है...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>बताएँ कि रीशेड्यूल क्यों ज़रूरी है...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>बताएँ कि यह बुकिंग क्यों रद्द की जा रही है...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>बाहरी पार्टनर</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>अतिरिक्त स्क्रीन या प्रोजेक्टर</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>रूम बुक करने में विफल: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>ऑडियो डाउनलोड करने में विफल</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF लोड करने में विफल: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>इमेज लोड करने में विफल</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>प्रश्नावली लोड करने में विफल</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>दस्तावेज़ खोलने में विफल: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>बुकिंग शेयर करने में विफल</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>डाउनलोड शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s अपलोड करने में विफल</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s अपलोड नहीं हो सका: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>कुछ विफल होने पर वैकल्पिक योजना तैयार</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>फ़ीचर अनुरोध</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>भरपूर फ़ीचर</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>इवेंट के बाद का फ़ीडबैक हर क्षेत्र को अलग से जाता है — हर टीम को दिन के अपने हिस्से के बारे में सुनने को मिलता है।</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>फ़ाइल बहुत बड़ी है। अधिकतम आकार %sMB है</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>फ़ाइल का प्रकार: %s
आकार: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>टेस्टिंग के लिए भरें</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>नमूना डेटा से भरें</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>पिछला वॉइस संदेश पूरा हो रहा है…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>वॉइस संदेश पूरा हो रहा है…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>पहला जवाब</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>तारीख चुनने से पहले पाँच सवाल। लक्ष्य क्लाइंट को स्वीकृत या अस्वीकृत करना नहीं है — बल्कि सही शुरुआती रफ़्तार चुनना है।</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>खान-पान</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>चार रूम,
घंटे के
हिसाब से।</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>पूरे दिन खाली</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>अभी खाली</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>पहली ज़रूरत से प्रस्ताव तक।</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>पूरा नाम</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>पूरा नाम (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>पूरा नाम*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>फंडिंग</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>फ़र्नीचर और उपकरण</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>उपहार स्टॉक में</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>व्यक्ति को संदेश के रूप में भेजा जाता है।</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google कैलेंडर</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>समझ गया</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>हरा मतलब खाली। नारंगी बताता है कि कब तक व्यस्त है।</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>मार्गदर्शित सत्र जिसमें क्लाइंट कुछ बनाता है।</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>हैकथॉन</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>हैकथॉन (पूरा दिन)</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>हैंड्स-ऑन वर्कशॉप</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>हार्डवेयर जाँचा गया (ऑडियो, वीडियो, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>होटल बुक</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>खुले घंटों की तुलना में बुक किए गए घंटे।</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>एक अनुरोध इवेंट कैसे बनता है</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>हर टीम का प्रदर्शन कैसा रहा?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>कितने किट</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>कितने भोजन</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>कितने लोग</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>कितने लोग?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>आकलन किए जा रहे क्लाइंट कितने तैयार हैं।</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>आकलन किए गए क्लाइंट कहाँ पहुँचे।</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>स्थान का उपयोग कैसे होता है</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>यह कितना ज़रूरी है</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>आपका नाम कैसे दिखना चाहिए</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>मैं सहमत हूँ, मेरा बैज दिखाएँ</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>नहीं, रहने दें</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>इमेज 10MB से छोटी होनी चाहिए</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>इमर्सिव रूम: प्रोजेक्शन, ध्वनि और इंटरैक्शन।</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>सुधार</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>प्रगति में</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>समीक्षा में होने का कारण</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>प्रस्ताव में शामिल</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>उपयोग में</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>जानकारी संपादित की गई</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>हर टीम के लिए शुरुआती प्रस्ताव</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>इनोवेशन एक्सचेंज</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>इनोवेशन एक्सचेंज (7 घंटे)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>अखंडता जाँच पूरी</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>आंतरिक</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>आंतरिक नोट्स</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>अमान्य ई-मेल</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>अमान्य समय।</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>आमंत्रण सफलतापूर्वक बनाया गया!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>आमंत्रण लिंक क्लिपबोर्ड पर कॉपी हो गया!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>आमंत्रण</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>इसे कभी बेचा नहीं जाता, और आप कभी भी इसे हटाने के लिए कह सकते हैं।</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>यह आपके कॉर्पोरेट ई-मेल का पहला हिस्सा है — @ से पहले का सब कुछ।</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>बिना कीमत वाले आइटम</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>%s को जुड़े</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>जो आपको पहले से पता है, बस वही बताएँ। बाद में हर टीम आपके साथ मिलकर इसे विस्तृत योजना में बदलेगी — यहाँ आपको संख्याओं या सप्लायर की ज़रूरत नहीं है।</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>अभी-अभी</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>संपादन जारी रखें</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>बैज हमेशा दिखाई देने वाली जगह पर रखें</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>कियॉस्क</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>लेआउट तय</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>बाहर रखा गया</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>केवल अक्षर, अंक, डॉट, हाइफ़न और अंडरस्कोर</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>लिंक क्लिपबोर्ड पर कॉपी हो गया</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>लाइव प्रोडक्ट डेमो</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>और लोड करें</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>और लोड करें</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>उपलब्ध अवधियाँ लोड हो रही हैं...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>स्थानीय परिवहन की व्यवस्था</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>लॉजिस्टिक्स</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>लॉजिस्टिक्स विवरण</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले कार्यसूची देखें।</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले क्षेत्र की मंज़ूरी देखें।</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>इस बीच किसी और ने यह चेकलिस्ट सहेज ली। अब इसमें उनके बदलाव आपके बदलावों के साथ दिख रहे हैं: इसे देखें और फिर से सहेजें।</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले बुकिंग की स्थिति देखें।</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले बजट देखें।</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>यह पहले ही सहेजा जा चुका था: बजट में यह दिखता है, और कुछ भी दोबारा नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>एक और भेजने से पहले निमंत्रणों की सूची देखें।</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>दोबारा बुक करने से पहले उस दिन कमरे की बुकिंग देखें।</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>दोबारा बदलने से पहले टिकट की स्थिति देखें।</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले उपयोगकर्ता का विवरण देखें।</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>घड़ी देखें: कोड स्वीकार होते ही वह साइन इन कर लेती है।</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>दोबारा कोशिश करने से पहले अपनी प्रोफ़ाइल देखें।</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>निम्न</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>दोपहर का भोजन</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>भूमिकाएँ प्रबंधित करें</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>मैनेजर</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>सभी को पढ़ा हुआ मार्क करें</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>सभी पढ़े हुए मार्क करें</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>मार्केटिंग</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>अंतिम कीमत की पुष्टि मार्केटिंग करती है।</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>सामग्री</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>अधिकतम: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>अधिकतम 6 फ़ाइलों की अनुमति है</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>बाहरी साझेदार या उपकरण की ज़रूरत हो सकती है</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>संदेश (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>मेटाडेटा</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>कम से कम 8 वर्ण</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>बुकिंग की आवश्यक जानकारी अधूरी है</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>महीना</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>सुबह</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>सबसे ज़्यादा आने वाले</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>सबसे ज़्यादा माँगे गए</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>कई दिनों का सहयोगी हैकथॉन इवेंट</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>5 हफ़्ते की तैयारी के साथ कई दिनों का इनोवेशन सत्र</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>कम से कम 1 होना चाहिए</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>बड़ा अक्षर, छोटा अक्षर, अंक और विशेष वर्ण शामिल होने चाहिए</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>मेरा क्षेत्र</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>मेरी बुकिंग</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>मेरा क्षेत्र</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>मेरी वॉच</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>संपादन आवश्यक</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>रीशेड्यूल आवश्यक</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>स्वीकृत नहीं</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>प्रति टीम NPS और प्रयास</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>नाम खाली नहीं हो सकता</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>नाम आवश्यक है</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>नाम कम से कम 2 वर्ण का होना चाहिए</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>नाम या टीम</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>इवेंट के लिए नाम, की विज़ुअल और लागू सामग्री।</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>रीशेड्यूल
आवश्यक</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>बाहरी पार्टनर चाहिए</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>%s कार्य दिवस पहले सूचना आवश्यक है। पहली उपलब्ध तारीख: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>बाहरी साझेदार चाहिए</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>संपादन आवश्यक</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>भोजन या पेय चाहिए</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>मुद्रित सामग्री या उपहार चाहिए</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>रीशेड्यूल आवश्यक</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>सामान्य कमरों के अलावा जगह चाहिए</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>नई बुकिंग</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>नया आमंत्रण</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>नई सूचना</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>नए अनुरोध</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>नया टिकट</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>नया टिकट</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>नया यूज़र</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>नया कोड</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>नया पासवर्ड कम से कम 8 वर्ण का होना चाहिए</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>नया अनुरोध</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>अगला बैज</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>अगले कदम तय</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>अगली बार, पासवर्ड टाइप करने के बजाय एक टच से प्रवेश करें।</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>अगला कार्यक्रम</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>अगला हफ़्ता</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>निकनेम (लॉगिन)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>निकनेम आवश्यक है</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>निकनेम कम से कम 2 वर्ण का होना चाहिए</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>अभी तक कोई बुकिंग नहीं</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>कोई QARN खाता सेट नहीं है — प्रस्ताव भेजने के लिए कोई नहीं है।</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>अभी तक खाता नहीं है? एक्सेस का अनुरोध करें</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>कोई गतिविधि लॉग नहीं मिला</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>इस अवधि में कोई एजेंडा प्रकाशित नहीं हुआ।</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>अभी तक कोई एजेंडा नहीं।</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>इस अवधि का कोई आकलन डेटा अभी नहीं है।</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>अभी तक कोई प्रतिभागी नहीं जोड़ा गया। आगंतुक की जानकारी जोड़ने के लिए &quot;प्रतिभागी जोड़ें&quot; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>अभी तक कोई प्रतिभागी पंजीकृत नहीं</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>इस तारीख के लिए कोई समय स्लॉट उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>इस डिवाइस पर कोई बायोमेट्रिक दर्ज नहीं है।</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>सप्ताहांत पर बुकिंग नहीं</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>इस अवधि में कोई बजट नहीं।</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>सर्वर से कोई कनेक्शन नहीं है। आपका सत्र और आपका काम सुरक्षित रखा गया है।</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>अभी तक कोई बातचीत नहीं</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>इस अवधि के लिए अभी कोई डेटा नहीं।</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>अभी तक कोई निर्णय नहीं।</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>कोई इवेंट नहीं</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>इस महीने कोई इवेंट नहीं</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>अभी तक कोई इतिहास नहीं</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>इंटरनेट कनेक्शन नहीं है। अपना Wi-Fi या मोबाइल डेटा जाँचें।</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>कोई आमंत्रण नहीं मिला</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>कोई माइक्रोफ़ोन नहीं</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>आज और कोई खाली समय नहीं</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>और कोई सूचना नहीं</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>कोई सूचना नहीं</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>इवेंट के बाद की कोई रेटिंग अभी नहीं।</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>प्रश्नावली के कोई जवाब उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>अभी तक कोई जवाब नहीं।</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>कोई रूम नहीं</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>इस अवधि में कोई टिकट नहीं।</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>अभी तक कोई टिकट नहीं</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>इस तारीख के लिए कोई समय स्लॉट उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>कोई यूज़र नहीं मिला</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>इस क्षेत्र का अभी कोई ज़िम्मेदार नहीं है — किसी एडमिन से इसे सौंपने के लिए कहें।</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>स्वीकृत नहीं</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>आवश्यक नहीं</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>स्वीकृत नहीं</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>अभी भेजा नहीं गया</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>निर्दिष्ट नहीं</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>अभी तक कुछ नहीं बताया गया।</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>यहाँ अभी कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>इस अवधि में कुछ नहीं।</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>इससे कुछ भी मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>आज कुछ भी शेड्यूल नहीं है।</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>आज कुछ नहीं।</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>आपकी प्रतीक्षा में कुछ नहीं।</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>सूचना हटाई गई</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>नया वर्शन उपलब्ध</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>नया वर्शन:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>नया वर्शन उपलब्ध है!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>नया क्या है:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>उद्देश्य / रुचि</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Orvo में उद्देश्य / रुचि (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>इनमें से स्वीकृत</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>जुड़ जाने के बाद, आपके कैलेंडर में यह समय व्यस्त दिखेगा।</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>हर व्यक्ति के लिए एक एक्सेस बैज बनाया जाता है।</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>एक ऐप, हर डिवाइस। सभी प्लेटफ़ॉर्म पर सहज सिंक्रनाइज़ेशन।</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>एक छोटा अक्षर</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>एक अंक</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>हर क्षेत्र से एक व्यक्ति साइन-ऑफ़ करता है</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>एक विशेष वर्ण</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>एक बड़ा अक्षर</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>एक-बार का पासवर्ड</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>केवल वही दिन चुने जा सकते हैं जो अभी खुले हैं।</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>केवल अक्षर, अंक, डॉट और अंडरस्कोर</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>आपके कॉर्पोरेट ई-मेल का केवल @ से पहले का हिस्सा।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk खोलें</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>अपने फ़ोन पर Orvo Desk खोलें और दर्ज करें</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>टिकट खोलें, सहायता टीम यहीं जवाब देगी।</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>बैज खोलें</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>सूचना खोलें</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>अपनी वॉच पर ऐप खोलें और उसमें दिखाया गया कोड टाइप करें।</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>सेव करने के लिए तैयार खुलता है।</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>वैकल्पिक। टेक और डिज़ाइन क्या बनाया और दिखाया जाएगा, इसका पूरा प्रस्ताव देकर जवाब देता है।</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>या रीफ़्रेश करने के लिए नीचे खींचें</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>संगठन</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>संगठन का विवरण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>संगठन की जानकारी</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>संगठन का नाम</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>संगठन का प्रकार</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>संगठन का नाम आवश्यक है</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo एक्सेस टिकट
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | एंटरप्राइज़ ऑफ़िस विज़िट शेड्यूलिंग सिस्टम</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo फ़िट आकलन</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · साओ पाउलो</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub, साओ पाउलो</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Orvo विज़िट</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo विज़िट (2-4 घंटे)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo विज़िट में एक सुबह या एक दोपहर लगती है, और उसके आगे-पीछे तैयारी और समेटने का समय आरक्षित रहता है। इनोवेशन एक्सचेंज और हैकथॉन कई दिनों तक चलते हैं।</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>अन्य समय</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>%s-%s के बाहर। बुकिंग फिर भी होगी, बस टीम को पता होना चाहिए।</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>कामकाजी घंटों (08:00–19:00) के बाहर।</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>समय के साथ</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF दस्तावेज़</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>समीक्षा लंबित</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>पार्किंग आरक्षित</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>पार्टनर</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>पार्टनर, अगर आपको पता हो</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>यह पासवर्ड %s को दें। यह केवल अभी दिखाया जा रहा है और बाद में वापस नहीं पाया जा सकता।</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>पासवर्ड सफलतापूर्वक बदला गया!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>पासवर्ड सभी आवश्यकताएँ पूरी नहीं करता</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>पासवर्ड आवश्यक है</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>पासवर्ड कम से कम 8 वर्ण का होना चाहिए</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>पासवर्ड कम से कम 8 वर्ण का होना चाहिए, जिसमें बड़ा अक्षर, छोटा अक्षर, अंक और विशेष वर्ण हों</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>पासवर्ड में कम से कम एक बड़ा अक्षर, एक छोटा अक्षर, एक अंक और एक विशेष वर्ण होना चाहिए</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>पासवर्ड सफलतापूर्वक रीसेट हुआ!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>पासवर्ड सफलतापूर्वक सेट हुआ</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>पूरा ई-मेल पेस्ट करना भी चलेगा — @ के बाद का हिस्सा अपने आप हटा दिया जाएगा।</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>लंबित</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>स्वीकृति लंबित</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>स्वीकृति लंबित (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>लोग शहर के बाहर से आ रहे हैं</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>शामिल Tech &amp; Design के लोग</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>यात्रा करने वाले लोग</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>प्रति फ़ॉर्मैट, बाहर रखे गए आइटम शामिल नहीं।</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>फ़ोटोग्राफ़र या वीडियोग्राफ़र बुक</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>फ़ोटो विज़िट के दौरान रूम और अनुभवों में ली जाती हैं।</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>ऐसा भौतिक सेटअप जिसे लोग छूते, हिलाते या खेलते हैं।</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>तारीख चुनें, क्लाइंट के बारे में बताएँ, स्वीकृति की प्रतीक्षा करें। फिर हर प्रतिभागी के लिए एक बैज प्रिंट करें — QR कोड और लैनयार्ड के छेद का निशान शामिल है।</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>दिन चुनें</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>नई तारीख चुनें</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>नया समय चुनें</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>आज के खाली स्लॉट देखने के लिए कोई रूम चुनें।</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>समय चुनें</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>जारी रखने के लिए कोई उपलब्ध दिन चुनें</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>कम से कम एक दिन चुनें।</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>जारी रखने के लिए एक चुनें</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>जारी रखने के लिए एक चुनें। बुकिंग के लिए कम से कम %s कार्य दिवस पहले सूचना ज़रूरी है।</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>दिन और सुबह या दोपहर चुनें।</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>घंटे चुनें।</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Teams पर याद दिलाएँ</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>प्लेटफ़ॉर्म (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>कृपया सभी सवालों के जवाब दें</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>कृपया सभी आवश्यक सवालों के जवाब दें</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>आपके लिए अनुकूल अनुभव तैयार करने में हमारी मदद के लिए कृपया इन सवालों के जवाब दें।</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>कृपया जवाब दें: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>कृपया 15 मिनट पहले पहुँचें</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>कृपया अपने पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>कृपया विवरण दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>कृपया नया पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>कृपया शीर्षक दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>कृपया अपना मौजूदा पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>कृपया सभी आवश्यक फ़ील्ड भरें</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>कृपया इस बुकिंग को किसी दूसरी तारीख/समय पर रीशेड्यूल करें।</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>कृपया इस बुकिंग की समीक्षा करें और आवश्यक बदलाव करें।</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>कृपया एक वर्टिकल चुनें</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>कृपया एंगेजमेंट का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>कृपया इसके लिए एक विकल्प चुनें: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>कृपया इसके लिए कम से कम एक विकल्प चुनें: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>कृपया कम से कम एक लक्षित दर्शक चुनें</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>कृपया संगठन का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>जारी रखने के लिए कृपया नया पासवर्ड सेट करें</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>कृपया संगठन का प्रकार बताएँ</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>कृपया प्रकार बताएँ</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>पद (बैज पर दिखाया जाएगा)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>इनोवेशन एक्सचेंज की तैयारी (अगले दिन)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>इनोवेशन एक्सचेंज की तैयारी (उसी दिन दोपहर)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>यह बैज रिसेप्शन पर दिखाएँ</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>प्रेज़ेंटेशन या डेक</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>हर हिस्से के लिए प्रस्तुतकर्ता तय</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>पूर्वावलोकन उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>पिछली तारीख</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>पिछला समय</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>पिछला बैज</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>पिछला हफ़्ता</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>इस आइटम की कीमत तय करें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>प्रिंट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>सभी प्रिंट करें (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>बैज प्रिंट करें</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>अनुरोधकर्ता का बैज प्रिंट करें</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>अभी प्रिंट करें</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>मुद्रित सामग्री तैयार</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>हाथ में पकड़ने योग्य मुद्रित, कटी या 3D-प्रिंटेड वस्तु।</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>समस्या विवरण</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>समस्या विवरण लिखा गया</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>समस्या विवरण, एंगेजमेंट सत्यापन और परिणाम।</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>निर्मित सामग्री: केस स्टडी, टीज़र या आफ्टरमूवी।</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>प्रोफ़ाइल सेटिंग</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>प्रोफ़ाइल सफलतापूर्वक अपडेट हुई!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>प्रस्ताव</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>संगठन और अनुरोधकर्ता का विवरण दें</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>उद्देश्य</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>उद्देश्य (वैकल्पिक)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN खाता</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>सवाल</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>प्रश्नावली</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>प्रश्नावली के जवाब</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>प्रश्नावली भरी गई</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>छोटी कॉल, वर्कशॉप…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>छोटा टूर या पूरे दिन का अनुभव</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>कोटेशन दिया गया</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>हर टीम को अलग से रेटिंग दें — इस तरह फ़ीडबैक उन तक पहुँचता है जो उस पर काम कर सकते हैं।</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>तैयारी की स्थिति</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>रेस के लिए तैयार</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>तैयार · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>रियल-टाइम उपलब्धता, तुरंत सूचनाएँ, और
अत्याधुनिक तकनीक पर आधारित स्मार्ट शेड्यूलिंग।</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>कारण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>हाल का इतिहास</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>रिसेप्शन</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>रिसेप्शन और बैज की जानकारी दी गई</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>सुझाया गया</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>शुरू से अंत तक रिहर्सल हुई</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>यूज़र अस्वीकार करें</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>%s का एक्सेस अनुरोध अस्वीकार करें? खाता बना रहेगा — वे कारण देख सकेंगे और फिर से अनुरोध कर सकेंगे।</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>अस्वीकृत</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>संबंध का चरण</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>रद्द करने के लिए छोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>नवीनीकरण पर बातचीत, CIO शामिल होंगे।</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>किराया आपूर्तिकर्ता</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>बाहर से किराये पर लेना या हायर करना ज़्यादा समय लेता है।</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>सूची फिर से खोलें</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>पासवर्ड दोबारा दर्ज करें</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>संपादन का अनुरोध करें</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>रीशेड्यूल का अनुरोध करें</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>एक्सेस का अनुरोध करें</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>फिर से एक्सेस का अनुरोध करें</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>अनुरोध विफल</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>अनुरोध भेजा गया</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>अनुरोध फिर से भेजा गया।</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>यूज़र से इस बुकिंग में संपादन करने का अनुरोध करें।</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>यूज़र से इस बुकिंग को किसी दूसरी तारीख/समय पर रीशेड्यूल करने का अनुरोध करें।</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>अनुरोध करें।
स्वीकृति पाएँ।
सीधे आएँ।</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>%s ने अनुरोध किया — Teams पर उनके साथ विवरण तय करें।</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>माँगे गए अनुभव</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>अनुरोधकर्ता की जानकारी</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>%s के रूप में एक्सेस का अनुरोध</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>अनुरोध और उनमें से कितने स्वीकृत हुए।</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>आवश्यक</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>रीशेड्यूल करें</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>रीशेड्यूल आवश्यक</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>रीशेड्यूल का अनुरोध किया गया</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>रीशेड्यूल का अनुरोध किया गया</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>रीशेड्यूल का अनुरोध सफलतापूर्वक भेजा गया</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>रीशेड्यूल किया गया</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>आरक्षित</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>पासवर्ड रीसेट करें</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>%s का पासवर्ड रीसेट करें</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>हल हो गया</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>संसाधन</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>जाते समय बैज लौटा दें</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>प्रिंट करने से पहले दोनों तरफ़ देख लें</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>दोबारा काम</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>रोबोट किराए पर, 4 लोग यात्रा करेंगे…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>भूमिकाएँ</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s की भूमिकाएँ</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>भूमिकाएँ सफलतापूर्वक अपडेट हुईं!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>रूम</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>रूम बुकिंग</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>रूम बुकिंग ID आवश्यक है</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>रूम की जानकारी</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>रूम बुकिंग स्वीकृत हुई</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>रूम बुकिंग रद्द हुई</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>रूम बुकिंग नहीं मिली</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>रूम बुकिंग रीशेड्यूल हुई</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>रूम बुकिंग अपडेट हुई</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>रूम बुकिंग</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>रूम बुकिंग सोमवार से शुक्रवार तक उपलब्ध है</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>रूम का उपयोग</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>रूम</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>उपयोग में रूम</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>आज के रूम</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>प्रगति सहेजें</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सेव हो गया</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>सेव किया गया साइन-इन समाप्त हो गया। अपना पासवर्ड एक बार फिर दर्ज करें।</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>सेव हो रहा है…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>स्कोर निकाला जा रहा है…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIF खोजें</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>विवरण से खोजें...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>बातचीत खोजें...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>खोजें...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>इस पेज में खोजें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>एंगेजमेंट का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>अवधि चुनें</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>लक्षित दर्शक चुनें</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>विज़िट का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>चैट शुरू करने के लिए कोई बातचीत चुनें</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>तारीख चुनें</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>बातचीत देखने के लिए कोई टिकट चुनें</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>लक्षित दर्शक चुनें</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>वर्टिकल चुनें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>संदेश भेजें</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>QARN को प्रस्ताव भेजें</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>रेटिंग भेजें</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>%s को भेजा गया</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>QARN को भेजा गया</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>सर्वर त्रुटि (%s)। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>सर्वर ने अमान्य जवाब दिया।</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>पासवर्ड सेट करें</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>शुरुआत और समाप्ति सेट करें</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>सेटअप</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>सेटअप + समेटना</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>बुकिंग शेयर करें</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>%s / %s लॉग दिखाए जा रहे हैं</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>व्यक्ति को दिखाया जाता है</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>फ़िंगरप्रिंट से साइन इन करें?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>इस क्षेत्र के लिए स्वीकृति दें</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>साइन आउट हो रहा है...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>खाता हटाया जा रहा है...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>साइन-ऑफ़ की प्रगति</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>साइन-ऑफ़ हो गया</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>सरल</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>अपनी ऑफ़िस शेड्यूलिंग
आसान बनाएँ</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>एक साथ अनुवाद की व्यवस्था</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>%s से · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>आधुनिक टीमों के लिए
स्मार्ट फ़ीचर</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>कुछ बुकिंग दिखाई नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>कुछ पलों की वीडियो रिकॉर्डिंग होती है, और आपसे एक छोटा प्रशंसापत्र रिकॉर्ड करने का अनुरोध किया जा सकता है।</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>कोई अनुरोध करता है</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>कुछ बनाना या प्रोटोटाइप करना है</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>हमारी ओर से कुछ गड़बड़ हो गई। थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>कुछ गड़बड़ हो गई। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>साउंड सिस्टम जाँचा गया</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>स्पेस का उपयोग</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>सिस्टम में स्थान बुक किए गए</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>स्थान, आतिथ्य, लॉजिस्टिक्स, सामग्री और फंडिंग।</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>संगठन का प्रकार बताएँ</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>हितधारकों की पहचान</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>शुरुआती समय</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>किसी सुझाए गए दिन से शुरू करें और बदलाव करें — खाली स्क्रीन अक्सर खाली ही रह जाती है।</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>शुरुआती समय</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>चुना गया शुरुआती समय।</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>स्थिति %s में अपडेट हुई</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>पिट में रुकें</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>चरण %s / %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>अभी जाँचना बाकी: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>अभी जाँचना बाकी: %s और %s अन्य</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>अभी भरना बाकी: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>C-लेवल के साथ रणनीतिक मीटिंग। डिजिटल ट्रांसफ़ॉर्मेशन के केस प्रस्तुत करें।</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>आपके ऐप का वर्शन पुराना है और अब समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>बुकिंग सबमिट करें</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>टिकट सबमिट करें</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>सबमिट किया गया</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>सफलता के मानदंड तय</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>टीम के अनुमानों और मार्केटिंग द्वारा पुष्टि की गई कीमतों का योग — बाहर रखे गए आइटम नहीं गिने जाते।</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>सप्लायर या पार्टनर</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>आपूर्तिकर्ता या स्टॉक स्थान</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>सहायता टिकट</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>सहायता टिकट</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>सहायता टिकट</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>नेविगेट करने के लिए स्वाइप करें • ज़ूम करने के लिए पिंच करें • छिपाने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>%s भूमिका पर स्विच किया गया</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>साओ पाउलो ऑफ़िस</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>किराए पर मेज़ें</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>आपको आपकी बुकिंग पर ले जाया जा रहा है…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>लक्षित दर्शक</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>लक्षित दर्शक *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>टीम का अनुमान</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>टीम का प्रदर्शन और NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams नहीं खुला। ई-मेल पते कॉपी किए गए।</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>समेटना</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>इनोवेशन एक्सचेंज के बाद समेटना (पिछला दिन)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>इनोवेशन एक्सचेंज के बाद समेटना (उसी दिन सुबह)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>टेक और डिज़ाइन</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, मार्केटिंग और बिज़नेस, साथ-साथ।</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>टेक्नोलॉजी फ़ोकस</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>बताएँ कि आपने किस क्लाइंट का आकलन किया।</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>टेक्स्ट फ़ाइल</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>फ़ीडबैक के लिए धन्यवाद</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>वह खाता जो इस इवेंट को फंड करता है।</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>आकलन इनमें से एक का सुझाव देता है। आप तीनों में से कोई भी चुन सकते हैं।</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>ब्लॉक शुरू होने से पहले ही खत्म हो रहा है।</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>बजट सूची खाली है।</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>क्लाइंट काम के लिए डेटा साझा करेगा</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>क्लाइंट के अपने आंकड़ों को दृश्य कहानी में बदलना।</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>कोड की समय-सीमा समाप्त हो गई।</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>तारीख बदल गई</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>तारीख की पुष्टि हो गई</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>समाप्ति, शुरुआत के बाद होनी चाहिए।</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>वॉच की हूबहू स्क्रीन, लाइव। स्क्रॉल करने के लिए खींचें, रीफ़्रेश करने के लिए टैप करें।</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>प्रक्रिया</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>एक नज़र में अवधि</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>व्यक्तिगत सरप्राइज़ जिसके बारे में लोग दूसरों को बताते हैं।</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>कार्यक्रम</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>कतार, और वह कितनी तेज़ी से बढ़ती है।</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>एक ही इवेंट ऐसे दिनों पर भी हो सकता है जो लगातार न हों।</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>वह शेड्यूलिंग प्लेटफ़ॉर्म जिससे क्लाइंट पार्टनर और BRM एंगेजमेंट की योजना बनाते हैं, स्पेस आरक्षित करते हैं और हर आगंतुक का प्रवेश सुनिश्चित करते हैं।</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>सर्वर ने नए खाते की पुष्टि नहीं की।</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>सर्वर ने जवाब देने में बहुत देर लगाई। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>सर्वर ने जवाब देने में बहुत समय लिया। आपका बदलाव शायद सहेजा जा चुका है: दोबारा कोशिश करने से पहले जाँच लें।</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>सर्वर का जवाब नहीं पहुँचा, और बदलाव वहाँ नहीं है: यह सहेजा नहीं गया। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>सर्वर का जवाब नहीं पहुँचा, इसलिए यह शायद सहेजा जा चुका है। %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>सर्वर का जवाब नहीं पहुँचा, इसलिए यह शायद सहेजा जा चुका है। दोबारा कोशिश करने से पहले जाँच लें।</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>सर्वर का उत्तर बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>टिकट नहीं भेजा गया: विफल फ़ाइलों को फिर से आज़माएँ या उन्हें हटाएँ।</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>वॉच को इस खाते जैसा ही एक्सेस मिलेगा।</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>तब हम यहाँ आपका बैज जारी नहीं कर सकते</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>एक सौदा दांव पर है</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>वे अपने ही डेटा के साथ कुछ इंटरैक्टिव देखना चाहते थे।</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>वे भी यहीं साइन करते हैं: हर व्यक्ति &quot;मेरा क्षेत्र&quot; में यह इवेंट खोलकर खुद साइन करता है।</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>थिंकिंग स्पेस</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>इस क्लाइंट को अभी शेड्यूल नहीं किया जा सकता। पहले ऊपर बताई गई कमियों पर काम करें।</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>यह इवेंट Orvo Desk से जोड़ा गया था।</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>यह आमंत्रण अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>यह आमंत्रण लिंक अब मान्य नहीं है।</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>क्लाइंट पहली बार यहाँ आ रहा है</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>यह %s के लिए आपका एक्सेस बैज है। इसे रिसेप्शन पर दिखाएँ — प्रिंट किया हुआ या अपने फ़ोन पर।</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>यह सूची</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>इस सामग्री का उपयोग Orvo में होने वाली गतिविधियों को आंतरिक और सार्वजनिक रूप से दिखाने के लिए किया जा सकता है।</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>यह सवाल आवश्यक है</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>आपका संदेश भेजे जाने से पहले यह टिकट बंद कर दिया गया: अब इसे यहाँ नहीं भेजा जा सकता।</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>इस हफ़्ते</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>इससे %s दिन ब्लॉक हो जाएँगे</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>इससे बातचीत बंद हो जाएगी। टिकट की स्थिति बदलकर &quot;%s&quot; हो जाएगी।</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>इससे आपका खाता और उससे जुड़ा सारा डेटा हमेशा के लिए हट जाएगा। यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>टिकट ID आवश्यक है</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>टिकट कोड कॉपी हुआ</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>टिकट सफलतापूर्वक बनाया गया!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>टिकट नहीं मिला</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>टिकट</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>श्रेणी के अनुसार टिकट।</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>प्राथमिकता के अनुसार टिकट।</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>हल होने में लगा समय</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>बहुत ज़्यादा प्रयास। अपने पासवर्ड से साइन इन करें।</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>बहुत ज़्यादा प्रयास। थोड़ा रुककर फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>इस अवधि के शीर्ष 6।</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>अवधि में कुल</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>यात्रा बुक (उड़ानें)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>प्रकार (अन्य)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>पुष्टि के लिए DELETE टाइप करें</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>कोई कमांड टाइप करें या खोजें…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>वॉच पर दिखाए गए छह वर्ण टाइप करें।</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>टाइप कर रहे हैं...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>समीक्षाधीन</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>इस डिवाइस पर डाउनलोड लिंक नहीं खुल सकता</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>अनधिकृत</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>समीक्षाधीन</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>समीक्षाधीन</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>अलग-अलग क्लाइंट</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>इकाई कीमत</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>अज्ञात पैनल प्रकार: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>पिछली बार के बिना सेव किए बदलाव वापस लाए गए।</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>रेटिंग अपडेट करें</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>अपडेट किया गया</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>अपलोड विफल</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>अपलोड विफल: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>अपलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>अत्यावश्यक</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>बायोमेट्रिक का उपयोग करें</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>उपयोग किया गया</translation>
    </message>
    <message>
        <source>User</source>
        <translation>यूज़र</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>यूज़र सफलतापूर्वक स्वीकृत हुआ!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>यूज़र सफलतापूर्वक बनाया गया!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>यूज़र सफलतापूर्वक हटाया गया!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>यूज़रनेम</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>यूज़रनेम आवश्यक है</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>यूज़र</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>इस रूप में देख रहे हैं</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>आगंतुकों के लिए निर्देश</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>दिखाई गई तारीख और समय के लिए मान्य</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>सत्यापन</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>स्थल</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>नतीजे</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>मौजूदा वर्शन:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>न्यूनतम वर्शन:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>वर्टिकल</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>विवरण देखें</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>%s के रूप में देखें</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>%s के रूप में देख रहे हैं</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>विज़िट</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>विज़िट का विवरण</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>आगंतुक</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>विज़िट</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>विज़िट, इवेंट और रूम बुकिंग।</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>वॉइस मैसेज</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>एडमिन की प्रतीक्षा</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>यूज़र की प्रतीक्षा</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>एडमिन की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>सहायता टीम की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>यूज़र की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>आपकी प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>कोटेशन की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>स्वीकृति की प्रतीक्षा में।</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>अनुरोधकर्ता की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>आपकी प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>सहायता टीम की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>आपकी प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>वॉक-इन बुकिंग केवल कियोस्क खाते से की जाती हैं।</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>वॉच कनेक्ट हो गई</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>दिशा-संकेत और साइनेज लगे हुए</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>आप जो ढूँढ रहे थे, वह हमें नहीं मिला।</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>हमें आपकी छवि के उपयोग के लिए आपकी अनुमति चाहिए।</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>हमने %s को सेव कर लिया है। मैनेजर की स्वीकृति मिलते ही आप इस यूज़र से साइन इन कर सकते हैं — कोई दूसरा फ़ॉर्म भरने की ज़रूरत नहीं है। पहली बार प्रवेश करते समय आप अपना पासवर्ड सेट करेंगे।</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>वेब</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>वेब ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>फिर से स्वागत है।</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Orvo Desk में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>स्वागत है, %s।</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>किसी फ़ॉर्मेट की लागत क्या है, और कौन-सा कमरा भरा हुआ है।</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>क्लाइंट किन लक्ष्यों पर काम करना चाहते हैं।</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>आप क्या सीखना या हासिल करना चाहते हैं?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>आपको क्या चाहिए?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>हर टीम को क्या चाहिए, मार्केटिंग द्वारा तय कीमत के साथ। क्या शामिल होगा, यह आप तय करते हैं।</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Orvo में क्या होता है</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>यहाँ क्या होता है?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>मेरा यूज़र क्या है?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>बिज़नेस का संदर्भ क्या है, और क्लाइंट क्या निर्णय लेना चाहता है?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>मीटिंग किस बारे में है?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>आपका कॉर्पोरेट यूज़र क्या है?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>लोग क्या रिपोर्ट करते हैं</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>क्लाइंट पार्टनर ने क्या माँगा</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>क्या किया गया? (वैकल्पिक)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>क्या अच्छा रहा, क्या सुधारना है…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>आप उनसे क्या बनवाना या दिखवाना चाहेंगे?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>आप क्या बुक करना चाहेंगे?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>कब</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>क्लाइंट कहाँ पीछे रह जाते हैं</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>हर वस्तु कहाँ से आती है</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>अनुरोधों की स्थिति</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s किन क्षेत्रों का साइन-ऑफ़ करते हैं?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>क्लाइंट किन मोर्चों पर काम करना चाहता है?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>कौन से कमरे</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>खर्च कौन मंज़ूर करता है</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>कौन बार-बार आता है। शीर्ष 10।</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>कौन क्या करता है</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>कौन बुक कर रहा है?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>इसे कौन बना रहा है</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>कौन आ रहा है?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>अनुरोध कौन कर रहा है, और किस संगठन के लिए।</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Wi-Fi नेटवर्क</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Wi-Fi पासवर्ड</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>पार्टनर के साथ</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>हर क्षेत्र का साइन-ऑफ़ होने पर बुकिंग स्वीकृत हो जाती है और कैलेंडर पर वे दिन ब्लॉक हो जाते हैं।</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>मेरी स्वीकृति वापस लें</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>ई-मेल के बिना, उन्हें केवल यही स्पष्टीकरण मिलेगा।</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word दस्तावेज़</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>गलत पासवर्ड। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ORVO में आपकी विज़िट</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>हाँ, मेरा खाता हटाएँ</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>आपको आमंत्रित किया गया है</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>आपको अभी तक कोई क्षेत्र नहीं सौंपा गया है।</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>आपने पूछा, जवाब की प्रतीक्षा</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>आप अपना खाता नहीं हटा सकते</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>आपको इसकी अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>%s के लिए आपका एक अनुरोध अधूरा है। आपके जवाब सुरक्षित रखे गए हैं।</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>आपका एक अनुरोध अधूरा है। आपके जवाब सुरक्षित रखे गए हैं।</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>इस बुकिंग फ़ॉर्म में आपके बदलाव सेव नहीं हुए हैं। अभी छोड़ने पर आपकी प्रगति खो जाएगी।</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>आपको केवल वही दिखता है जो आपके क्षेत्र से जुड़ा है, और जो कुछ भी कम है उसके लिए आप अनुरोधकर्ता से कह सकते हैं।</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>मैनेजर के आपका अनुरोध स्वीकृत करते ही आप इससे साइन इन करेंगे। कम से कम 8 वर्ण, जिसमें बड़े और छोटे अक्षर, एक अंक और एक चिह्न हो।</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>सब देख लिया!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>आपका खाता सफलतापूर्वक बन गया है। एक एडमिनिस्ट्रेटर जल्द ही आपके एक्सेस की समीक्षा करके उसे स्वीकृत करेगा।</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>आपका खाता हटा दिया गया है।</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>आपका खाता अभी स्वीकृति की प्रतीक्षा में है। कृपया अपने एडमिनिस्ट्रेटर से संपर्क करें।</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>आपका जवाब...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>आपकी बुकिंग यहाँ दिखेंगी</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>आपका कॉर्पोरेट यूज़र और आपका पासवर्ड।</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Wear OS स्क्रीन पर आपका दिन</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>आपका पिछला टिकट &quot;%s&quot; बन गया था: यह आपके टिकटों में है।</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>स्वीकृति प्रक्रिया में आपका क्षेत्र। साइन-ऑफ़ करें, या जो कमी है उसके लिए अनुरोधकर्ता से कहें।</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>आपकी रेटिंग सेव हो गई</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>आपका सत्र समाप्त हो गया है। कृपया फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>आपका साइन-ऑफ़ दर्ज हो गया</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>आपका साइन-ऑफ़ वापस ले लिया गया</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>आपका यूज़र</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>आपकी विज़िट तय है। पहुँचने पर Orvo टीम से बात करें, वे आपके प्रवेश और किन चीज़ों की रिकॉर्डिंग हो सकती है, इसकी व्यवस्था कर देंगे।</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>आपकी वॉच अभी साइन इन कर रही है।</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>क्लाइंट</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>उदा. %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s दिन में</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS डिवाइस</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>मीडियन</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>कोई रेटिंग नहीं</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>/ 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>आज बुक किए गए रूम</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>%s तक</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>इस हफ़्ते की विज़िट</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ से चलें · Enter से खोलें · Esc से बंद करें</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ कैलेंडर में जोड़ा गया</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 प्रकार: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s विज़िट</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 सेक्टर: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 अपेक्षित प्रतिभागी: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 स्थान: Orvo Innovation Hub, साओ पाउलो</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>पेज नहीं मिला</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>आंतरिक प्रोजेक्ट</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux डिवाइस</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>सूचनाओं का कोई डेटा नहीं मिला</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>बायोमेट्रिक साइन-इन चालू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>डाउनलोड पेज नहीं खुल सका। उसका पता कॉपी करें और अपने ब्राउज़र में खोलें:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>कोई डाउनलोड पता नहीं दिया गया।</translation>
    </message>
    <message>
        <source>BFSI</source>
        <translation>BFSI</translation>
    </message>
    <message>
        <source>CMT</source>
        <translation>CMT</translation>
    </message>
    <message>
        <source>ERU</source>
        <translation>ERU</translation>
    </message>
    <message>
        <source>Banking, Financial Services &amp; Insurance</source>
        <translation>बैंकिंग, वित्तीय सेवाएँ और बीमा</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>खुदरा और उपभोक्ता वस्तुएँ</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>खुदरा और पैकेज्ड उपभोक्ता वस्तुएँ</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>जीवन विज्ञान और स्वास्थ्य सेवा</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>फार्मा, चिकित्सा उपकरण, प्रदाता और भुगतानकर्ता</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>विनिर्माण</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>औद्योगिक, ऑटोमोटिव, एयरोस्पेस और प्रोसेस</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>हाई-टेक</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>सॉफ़्टवेयर, सेमीकंडक्टर और प्लेटफ़ॉर्म</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>संचार, मीडिया और सूचना सेवाएँ</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>ऊर्जा, संसाधन और यूटिलिटीज़</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>यात्रा और आतिथ्य</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>एयरलाइंस, होटल, पर्यटन और परिवहन</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>सार्वजनिक सेवाएँ</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>सरकार, शिक्षा और सार्वजनिक संस्थान</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>व्यावसायिक सेवाएँ</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>पेशेवर, परामर्श और B2B सेवाएँ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>ऊपर शामिल नहीं — आप अपना लिख सकते हैं</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>आपका अनुरोध भेज दिया गया, लेकिन उसका उत्तर नहीं आया, इसलिए बुकिंग शायद बन चुकी है। दोबारा भेजने से पहले अपनी बुकिंग देख लें।</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>आपका अनुरोध भेज दिया गया है। आप इसे अपनी बुकिंग में पाएँगे।</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>संपादित</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>संपादन का उत्तर</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>प्रतिभागियों की संख्या</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>वर्टिकल (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>जहाँ छोड़ा था वहीं से जारी रखें?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, इनोवेशन एक्सचेंज या हैकथॉन</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Orvo में कोई वार्ता, ऑल-हैंड्स या समारोह</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>सिस्टम कीरिंग का उपयोग नहीं किया जा सका। कृपया इसे अनलॉक करके फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>कस्टम सॉफ़्टवेयर प्रोटोटाइप</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>इमर्सिव अनुभव</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>वीडियो या फ़िल्म</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>एआई एजेंट या सहायक</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>इंटरैक्टिव इंस्टॉलेशन</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>भौतिक मॉकअप या मॉडल</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>%s और अक्षर चाहिए</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>%s और अक्षर चाहिए</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>%s को रद्द किया गया</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>%s को अस्वीकार किया गया</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>प्रबंधक का बदलाव अनुरोध</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>प्रबंधक ने नई तारीख मांगी है</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>अस्वीकृति का कारण</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>एंगेजमेंट · संपादन</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>बीती तारीख</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>भरा हुआ</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>बीत गया</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>आंशिक</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>बहुत जल्दी</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>इस दिन कोई अवधि खुली नहीं है।</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 बैज</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>एक बुकिंग में अधिकतम %s प्रतिभागी हो सकते हैं। जारी रखने के लिए %s हटाएँ।</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>ऐप का यह संस्करण कुछ प्रश्न नहीं दिखा सका, इसलिए वे छोड़ दिए गए: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>प्रश्नावली ऐसे रूप में आई जिसे यह ऐप पढ़ नहीं सकता।</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>बुकिंग क्लिपबोर्ड पर कॉपी की गई</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>बैज क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s की पुष्ट बुकिंग यहाँ दिखाई देंगी</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s कार्यक्रम</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s कार्यक्रम</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>मेनू फैलाएँ</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>मेनू समेटें</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>अभी Orvo के लिए तैयार नहीं</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>क्लाइंट को अभी Orvo एंगेजमेंट की ज़रूरत नहीं है, या वह अभी इसके लिए तैयार नहीं है। ट्रैक पर उतरने से पहले Client Partner को समस्या को स्पष्ट करने, कार्यकारी प्रायोजन हासिल करने, अपेक्षाओं को एक करने और खोज के लिए पर्याप्त जगह बनाने में मदद करनी चाहिए।</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>एंगेजमेंट का प्रस्ताव देने से पहले समस्या को परिभाषित करने वाली बातचीत करें।</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>ज़िम्मेदार कार्यकारी और उस निर्णय की पहचान करें जो उन्हें लेना है।</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>खुलापन बढ़ाने और निश्चित दायरे की माँग को बहुत जल्दी कम करने के लिए एक छोटा प्रेरणा सत्र करें।</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>एक तेज़ लैप</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk की सिफ़ारिश</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>संभावना है, लेकिन पूरी रेस से पहले इस अवसर को और गति या स्पष्टता चाहिए। उद्योग-विशेष केस और व्यापक क्षमताओं वाला Skimwalk क्लाइंट को परखने और यह तय करने में मदद कर सकता है कि वह स्टार्टिंग ग्रिड के लिए तैयार है या नहीं।</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>क्लाइंट की चुनौती से मिलते-जुलते उद्योग-विशेष केस के साथ Skimwalk बुक करें।</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>टूर के ज़रिए प्रायोजन और खोज की इच्छा को परखें।</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>तय करें कि पूरी रेस तक पहुँचने के लिए क्या सच होना चाहिए।</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>रेस का समय</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>क्लाइंट Innovation Exchange के लिए बहुत उपयुक्त है। यह 8 हफ़्ते की रेस है, जो चुनौती को प्राथमिकता वाली परिकल्पनाओं, प्रोटोटाइप और प्रमाण-आधारित समाधान मार्गों में बदलने के लिए बनाई गई है।</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>8 हफ़्ते की अवधि और कार्यकारी चेकपॉइंट तय करें।</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>पहले दिन से पहले मिलकर चुनौती का विवरण लिखें।</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>वह निर्णय तय करें जो क्लाइंट अंत में लेना चाहता है।</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>जीत का सीज़न बनाएँ</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>रणनीतिक योजना</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>क्लाइंट सिर्फ़ एक रेस के लिए तैयार नहीं है। वह चैंपियनशिप के लिए सबसे अधिक उपयुक्त है: मज़बूत प्रायोजन, खुलापन, समय और एक रणनीतिक चार्टर बनाने की महत्वाकांक्षा, जिससे समय के साथ कई Orvo रेस बन सकें।</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>रणनीतिक विषयों और लक्ष्यों के आसपास एक कार्यकारी एजेंडा तैयार करें।</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>कई संभावित रेस की सूची बनाएँ और उन्हें मूल्य, व्यवहार्यता और तात्कालिकता के आधार पर प्राथमिकता दें।</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>रणनीतिक चार्टर को प्रयोगों, निर्णयों और भविष्य के एंगेजमेंट के रोडमैप में बदलें।</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>समस्या</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>क्लाइंट समस्या को कैसे देखता है?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>समस्या जितनी खुली होगी, खोजपूर्ण अन्वेषण, विचार-सृजन और समाधान गढ़ने के लिए उपयुक्तता उतनी ही मज़बूत होगी।</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>क्लाइंट के मन में पहले से एक समाधान है और वह केवल पुष्टि चाहता है।</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>क्लाइंट का एक पसंदीदा समाधान है और वह केवल सीमित बदलावों के लिए तैयार है।</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>क्लाइंट समस्या समझता है, लेकिन अभी कुछ वैकल्पिक रास्तों पर विचार कर रहा है।</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>क्लाइंट अवसर के दायरे को स्पष्ट रूप से समझता है, लेकिन समाधान के अलग-अलग तरीकों को खोजना चाहता है।</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>समस्या काफ़ी हद तक अपरिभाषित है, और इसे हल करने के लिए ज़रूरी पद्धति या तकनीक स्पष्ट नहीं है।</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>प्रायोजन</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>क्या वास्तविक कार्यकारी प्रायोजन है?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>एंगेजमेंट के बाद परिकल्पनाओं को निर्णयों में बदलने के लिए Orvo को कार्यकारी अधिकार की ज़रूरत है।</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>अलग-थलग पहल, जिसके पास बाद में निर्णय आगे बढ़ाने का अधिकार नहीं है। शीर्ष नेतृत्व की कोई भागीदारी नहीं।</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>एक व्यावसायिक विभाग की रुचि है, लेकिन कोई कार्यकारी प्रायोजक तय नहीं है।</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>एक कार्यकारी प्रायोजक है, लेकिन वह कभी-कभार ही भाग लेता है।</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>एक वरिष्ठ कार्यकारी पहल पर सक्रिय रूप से नज़र रखता है और अहम बाधाएँ हटाने में मदद करता है।</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>शीर्ष नेतृत्व का एक सदस्य जुड़ा हुआ है, मौजूद है और उस क्षेत्र पर निर्णय लेने का अधिकार रखता है।</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>अस्पष्टता</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>क्लाइंट अस्पष्टता को कितना सहन कर सकता है?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>जब क्लाइंट समझता है कि परिणाम निश्चित दायरे के बजाय परखने योग्य सीख हो सकता है, तो उपयुक्तता बढ़ती है।</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>एंगेजमेंट के अंत में दायरा, समय-सीमा और कीमत सहित पूरी तरह परिभाषित डिलिवरेबल की अपेक्षा करता है।</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>सीमित खोज स्वीकार करता है, लेकिन अब भी लगभग पूरी पूर्वानुमेयता चाहता है।</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>परिकल्पनाओं के लिए तैयार है, बशर्ते प्राथमिकता तय करने और निर्णय लेने का स्पष्ट रास्ता हो।</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>प्रोटोटाइप और सीख को महत्व देता है, भले ही तुरंत कोई निश्चित उत्तर न मिले।</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>परखने के लिए तैयार परिकल्पनाओं और प्रोटोटाइप के साथ एंगेजमेंट समाप्त करने में सहज है।</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>समय-सीमा कैसी है?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>ट्रैक को जगह चाहिए। बेहतर समय-सीमा से पूरा चक्र गुणवत्ता के साथ चलाने की संभावना बढ़ती है।</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>बेहद ज़रूरी। समस्या तो पहले ही हल हो जानी चाहिए थी।</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>बहुत कम समय उपलब्ध है; क्लाइंट तुरंत उत्तर चाहता है।</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>कुछ समय है, लेकिन अल्पकालिक दबाव काफ़ी है।</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>खोज, तालमेल और शुरुआती प्रोटोटाइप के लिए उचित समय है।</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>समय-सीमा कम से कम 8 हफ़्ते के पूरे Orvo चक्र की अनुमति देती है।</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>खुलापन</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>क्लाइंट नई संभावनाओं के लिए कितना खुला है?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>जब क्लाइंट सिर्फ़ मौजूदा धारणाओं की पुष्टि करने के बजाय नए प्रश्न खोजने को तैयार होता है, तब Orvo अधिक मूल्य बनाता है।</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>मौजूदा धारणाओं की पुष्टि करनी है या मुख्यालय द्वारा माँगे गए कार्यान्वयन को सही ठहराना है।</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>छोटे बदलावों के लिए तैयार है, बशर्ते वे मूल अनुरोध को ज़्यादा न बदलें।</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>कुछ धारणाओं को चुनौती देने और विकल्पों की तुलना करने को तैयार है।</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>नई समस्याओं, मॉडलों और अवसरों के प्रति जिज्ञासा दिखाता है।</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>मूल संदर्भ से आगे पूरी तरह नई समस्याएँ और समाधान खोजने के लिए खुला है।</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>ऐसे खोजपूर्ण प्रश्न पूछें जो व्यावसायिक समस्या को माँगे गए समाधान से अलग करें।</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>पता करें कि व्यावसायिक परिणाम का ज़िम्मेदार कौन है, न कि केवल प्रोजेक्ट अनुरोध का।</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>बड़ा निवेश करने से पहले अनिश्चितता कम करने के तरीके के रूप में Orvo को प्रस्तुत करें।</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>जाँचें कि समय-सीमा किस वजह से है — किसी वास्तविक घटना से, या जल्दबाज़ी की आदत से।</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>दायरा सीमित करने से पहले नज़रिया बढ़ाने के लिए किसी दूसरे उद्योग का उदाहरण लाएँ।</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>अनुशंसित Orvo मार्ग</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>आयाम के अनुसार स्कोर</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>अगले कदम</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>अगली बातचीत के लिए मार्गदर्शन</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>फिर से उत्तर दें</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: वापस</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc या दो सेकंड तक दबाएँ: साइन आउट</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>इस स्क्रीन से साइन आउट करें?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>स्क्रीन स्वागत पृष्ठों पर लौट जाएगी।</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>प्रतिभागी का पूरा नाम</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (बैंकिंग, वित्तीय सेवाएँ और बीमा)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (संचार, मीडिया और प्रौद्योगिकी)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (ऊर्जा, संसाधन और उपयोगिताएँ)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>पदनाम या पद</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>पद (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>भूमिका (वैकल्पिक)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>उदा., निर्णयकर्ता, प्रभावक</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>अभी कोई बैज कोड नहीं</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>सभी प्रिंट करें</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>सभी डाउनलोड करें</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>एक दिन सुझाएँ</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>प्रकाशित करें और कमरे बुक करें</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>निमंत्रण साझा करें</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>एजेंडा बदलें?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>मौजूदा ब्लॉक हट जाएँगे और उनके बुक किए गए कमरे मुक्त हो जाएँगे।</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>अपने मुख्य संचालन का आधुनिकीकरण कर रही तेज़ी से बढ़ती कंपनी।</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>मज़बूत नवाचार एजेंडा वाला बाज़ार में अग्रणी संगठन।</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>व्यापक डिजिटल परिवर्तन शुरू कर रही एक पारंपरिक संस्था।</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>एक साझा नवाचार रोडमैप पर नेतृत्व को एकमत करना।</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>ऑल हैंड्स, दीक्षांत, टेक टॉक…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>व्यावसायिक प्रमुख</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>सी-लेवल</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>कार्यक्रम का नाम</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>विकास की अगली लहर के लिए एआई और क्लाउड समाधान तलाशना।</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>नवाचार टीम</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>नवीनीकरण पर बातचीत, सीआईओ शामिल होंगे।</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>अपने ही डेटा और प्रक्रियाओं पर बने चलते डेमो देखना।</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>तकनीकी टीम</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>प्रौद्योगिकी प्रमुख</translation>
    </message>
    <message>
        <source>you</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>फ़िज़िकल एआई</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>भौतिक दुनिया पर काम करने वाले रोबोटिक्स और एआई।</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>कंप्यूटर विज़न</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>छवियों और वीडियो को पढ़ना: निरीक्षण, गिनती, सुरक्षा।</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>डेटा और सेवा के लिए एआई</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>ग्राहक के डेटा पर सहायक, एजेंट और निर्णय।</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>आईओटी और कनेक्टेड संचालन</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>सेंसर, टेलीमेट्री और फ़ील्ड की रिपोर्ट पर प्रतिक्रिया।</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>डिजिटल ट्विन</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>सिमुलेशन के लिए किसी संयंत्र, उत्पाद या प्रक्रिया का जीवंत मॉडल।</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — एआर, वीआर और एमआर</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>प्रशिक्षण, निर्देशित रखरखाव और इमर्सिव वॉकथ्रू।</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>साइबर सुरक्षा</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>ख़तरे की पहचान, ज़ीरो ट्रस्ट, सुरक्षा संचालन।</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>पोस्ट-क्वांटम क्रिप्टोग्राफ़ी (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>कुंजियों, प्रमाणपत्रों और डेटा का क्वांटम-सुरक्षित माइग्रेशन।</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP और एंटरप्राइज़ कोर</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA यात्राएँ, क्लीन कोर और एंटरप्राइज़ प्रक्रियाएँ।</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>क्लाउड और प्लैटफ़ॉर्म</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>माइग्रेशन, लैंडिंग ज़ोन और प्लैटफ़ॉर्म इंजीनियरिंग।</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>डेटा और एनालिटिक्स</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>डेटा प्लैटफ़ॉर्म, गवर्नेंस और निर्णय डैशबोर्ड।</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>मौजूदा ग्राहक</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>सरकारी संस्था</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>संभावित ग्राहक</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>सुलभता</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>गति कम करें</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>एनिमेशन और ट्रांज़िशन तुरंत समाप्त हो जाते हैं</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>सभी %s बैज देखने के लिए स्वाइप करें</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>सभी बैज खोलें</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>नहीं भेजा गया: यह टिकट बंद है</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>अपलोड रद्द किया गया: टिकट नहीं भेजा गया</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>आपका साइन-इन याद नहीं रखा जाएगा: सिस्टम कीरिंग ने इसे सहेजा नहीं। अगली बार फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>सर्वर के जवाब देने से पहले कनेक्शन टूट गया। हो सकता है आपका बदलाव सहेजा न गया हो: दोबारा कोशिश करने से पहले जाँच लें।</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>फ़ोटो बदलें</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>फिर से संलग्न नहीं किया जा सका: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>स्वीकार्य फ़ाइल प्रकार नहीं: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>अधिकतम %s अक्षर</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>आपका टिकट शायद बन गया है, लेकिन उसका जवाब खो गया। दोबारा भेजने से पहले अपने टिकट देख लें।</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>टिकट नहीं बना। आप इसे दोबारा भेज सकते हैं।</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>बातचीत अपडेट नहीं हो सकी: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>सूची अपडेट नहीं हो सकी: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>खाता मौजूद है</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>%s बनाने का उत्तर खो गया, पर खाता बन गया है। इसका एक-बार का पासवर्ड नहीं दिखाया जा सकता: आगे देने के लिए नया पासवर्ड तय करने हेतु इसका पासवर्ड रीसेट करें।</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>खाता %s नहीं बना। आप इसे फिर से बना सकते हैं।</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>माइक्रोफ़ोन तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>वॉइस मैसेज ठीक से रिकॉर्ड नहीं हुआ और भेजा नहीं गया। कृपया इसे फिर से रिकॉर्ड करें।</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>विंडो अपने पहले पेज पर खुली: --open को एक पता चाहिए, जैसे --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>विंडो अपने पहले पेज पर खुली: --open अधिकतम %s अक्षरों का पता लेता है; दिए गए पते में %s हैं</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>विंडो अपने पहले पेज पर खुली: --open इस प्रोग्राम का &quot;/&quot; से शुरू होने वाला पता लेता है, जैसे /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>बुकिंग की पुष्टि नहीं हुई</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>सर्वर ने जवाब नहीं दिया, इसलिए हो सकता है कि बुकिंग हो गई हो। दोबारा बुक करने से पहले कमरे का समय देख लें।</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>सर्वर ने जवाब नहीं दिया, और कमरा बुक नहीं हुआ है। आप इसे फिर से बुक कर सकते हैं।</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>बुक नहीं हुआ</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>पुष्टि नहीं हुई: कमरा देखें</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>खाता %s मौजूद है, लेकिन ये भूमिकाएँ सेट नहीं हैं: %s। इन्हें &quot;भूमिकाएँ प्रबंधित करें&quot; से सेट करें।</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>खाता %s मौजूद है, लेकिन हो सकता है ये भूमिकाएँ सेट न हों: %s। इन्हें &quot;भूमिकाएँ प्रबंधित करें&quot; में जाँचें।</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>खाता %s मौजूद है: इसे आपकी पिछली कोशिश ने बनाया था। इसका पासवर्ड रीसेट करने के लिए इसे सूची में ढूँढें।</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>फिर से संपादित करने से पहले बुकिंग खोलें और उसकी जानकारी देखें।</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>फिर से रेटिंग देने से पहले क्षेत्र की अपनी रेटिंग देखें।</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>आगे बढ़ने के लिए इसे फिर से सहेजें: सबसे बुरी स्थिति में आकलन दो बार सहेजा जाएगा।</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>सर्वर का उत्तर नहीं आया, इसलिए साझा करने के लिए अभी कोई लिंक नहीं है। फिर से साझा करें: दोबारा माँगने से कोई नुकसान नहीं।</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>बदलाव फिर से आज़माएँ: यदि आपका वर्तमान पासवर्ड अस्वीकार हो, तो नया सहेजा जा चुका है।</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>इसे फिर से सेट करें: वही नया पासवर्ड कोई नुकसान नहीं करता।</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>बाद में फिर से साइन इन करने का प्रयास करें: यदि आपका खाता नहीं रहा, तो वह हटा दिया गया है।</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>इस उपयोगकर्ता नाम और पासवर्ड से साइन इन करने का प्रयास करें: यदि अनुरोध भेजा गया था, तो आपको बताया जाएगा कि वह स्वीकृति की प्रतीक्षा में है।</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>फिर से अनुरोध करने से पहले स्थिति जाँचें।</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>फिर से बदलने से पहले प्रोफ़ाइल में अपनी भूमिका देखें।</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>%s के लिए सर्वर का उत्तर नहीं आया, इसलिए यह अभी संलग्न नहीं है। इसे फिर से भेजें: टिकट हर फ़ाइल को एक ही बार दिखाता है।</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>डैशबोर्ड का डेटा लोड नहीं हो सका। कृपया अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>बातचीत</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>नहीं भेजा गया। फिर से भेजें</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>वॉइस नोट चलाएँ, %s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>वॉइस नोट रोकें, %s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>वॉइस नोट तैयार हो रहा है, %s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s डाउनलोड करें</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>छवि %s खोलें</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>वीडियो %s खोलें</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>ऑडियो %s खोलें</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>फ़ाइल %s खोलें</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>एक वॉइस संदेश अभी भेजा जा रहा है। अगर आप अभी साइन आउट करते हैं, तो वह नहीं भेजा जाएगा।</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>एक फ़ाइल अभी भेजी जा रही है। अगर आप अभी साइन आउट करते हैं, तो वह नहीं भेजी जाएगी।</translation>
    </message>
</context>
</TS>