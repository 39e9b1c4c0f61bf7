<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>참석자 %s명</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>배지 %s개</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>%s자 초과</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s건 생성됨, %s건 실패: 회의실이 이미 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s일</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>개당 %s</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>일정 %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s개 항목에 아직 견적이 없습니다.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s분</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>외부 파트너 필요 %s건</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>미응답 %s건</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>신규 %s</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>새 알림 %s개</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s개 항목</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s / %s 서명 완료</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s / %s 서명 완료 · %s 대기 중</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>미완료 %s</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s명</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>추천 %s · 중립 %s · 비추천 %s</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>평가 %s개</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>평가 %s개</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>일정 변경 %s건</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>해결 %s건</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>회의실 예약 %s건이 생성되었습니다.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>회의실 %s건</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>준비 %s일</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>오늘 예약 가능한 시간 %s개</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>방문 %s회</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>대기 %s건</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>견적 대기 %s건</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>회의실 미지정 %s개</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% 사용</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% 참석 (예상 %s명)</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s님, 귀하의 이미지 사용에 대한 동의가 필요합니다.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s일</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s일 전</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s시간</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s시간 %s분</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s시간 전</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s시간 비어 있음</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s분</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s분 전</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s개 더 보기</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>새 알림 1개</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. 탐색하고 싶은 주요 기술 분야는 무엇인가요?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. 주요 비즈니스 과제나 중점 분야는 무엇인가요?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. 누가 참석하며 각자의 역할은 무엇인가요?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. 해결하고자 하는 구체적인 문제는 무엇인가요?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. 이번 세션에서 무엇을 얻어 가고 싶으신가요?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>블록은 최소 15분이어야 합니다.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>아래의 모든 부문이 서명해야 예약이 승인됩니다.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>클라이언트 파트너가 날짜를 예약하고 각 부문에 필요한 사항을 전달합니다.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>고객 도메인의 대화형 또는 에이전트 데모.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>맞춤형 경험을 준비할 수 있도록 몇 가지 질문에 답해 주세요.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>관리자가 접근 권한을 승인해야 합니다. 승인되는 즉시 알림을 보내 드리니 앱을 닫으셔도 됩니다.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>관리자가 모든 요청을 검토합니다. 승인되면 설정한 비밀번호로 바로 로그인할 수 있습니다.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>관리자가 요청을 검토합니다. 승인되면 이 사용자로 로그인하고 처음 접속할 때 비밀번호를 설정합니다.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>오전 한나절,
또는
일주일 내내.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>일회용 비밀번호가 생성 후 표시됩니다. 나중에 다시 확인할 수 없으니 꼭 전달하세요.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>이 고객의 문제를 위해 만든 작동하는 프로토타입.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>출입권</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>출입 허가</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>출입 배지</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>출입 정보</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>어느 브라우저에서나 바로 접속</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>접근 요청이 거절됨</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>이 행사를 지원하는 계정 / 버티컬</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>계정이 생성되었습니다!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>계정 담당자</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>참석자 추가</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>더 추가 (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>날짜 추가</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>소문자를 추가하세요</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>숫자를 추가하세요</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>기호를 추가하세요 (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>대문자를 추가하세요</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>참석자 한 명 더 추가</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>날짜 하나 더 추가</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>블록 추가</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>이번 방문의 참석자 정보를 추가하세요 (선택 사항)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>가격 추가</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>이번 방문에 오는 사람을 추가하면 여기에서 바로 인쇄할 수 있는 배지가 생성됩니다.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>캘린더에 추가</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>내 캘린더에 추가</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>추가 메모</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>오후</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>일정표</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>일정표 및 회의실</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>애자일 스페이스</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>애자일, 브리핑, 컨퍼런스, 씽킹 스페이스 — 단독으로 예약할 수 있으며, 전체 인게이지먼트와 동일한 승인 절차를 거칩니다.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>애자일, 브리핑, 컨퍼런스 또는 씽킹 스페이스</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>고객과 합의 완료</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>%s개 부문의 서명이 모두 완료되었습니다.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>모든 작업</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>모든 리소스</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>모두 확인했습니다!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>모든 날짜</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>모든 부문 서명 완료</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>전체 기간 · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>이미 접근 권한이 있나요? 로그인</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>관리자가 테크 &amp; 디자인, 마케팅 또는 비즈니스 부문에 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>임원 스폰서가 참여함</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>청중에 맞춰 기존 제품을 라이브로 시연.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>준비에 도움이 되도록 질문에 답해 주세요</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>해당 부문 담당자 중 누구나 서명할 수 있습니다. 부문당 한 명씩, 총 세 명의 서명이 필요합니다.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>회의실, 손님 또는 접대와 관련해 알아야 할 사항이 있나요?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>팀이 알아야 할 사항…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook 데스크톱 또는 기타</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>승인 부문</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>승인</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s (%s) 승인</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>예약 승인</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>사용자 승인</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Wear OS 워치에 표시된 코드를 승인하세요</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>이 예약을 승인하시겠습니까?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>모든 부문이 서명한 후에만 승인됩니다.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>승인되었지만 부문이 지정되지 않았습니다: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>보관된 대화</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>이 예약을 취소하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>%s을(를) 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>부문이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>약 40명, 점심 포함.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>도착 시간, 운전기사, 특별 요구 사항</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>새 날짜 요청</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>새 시간 요청</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>초대한 사람에게 새 링크를 요청하세요.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>정보 수정 요청</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>%s에 평가됨</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>평가, 예약, 승인 순서로 진행되었습니다.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>예약으로 이어진 평가</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>역할 지정</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>최소 %s자</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>최소 2자</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>최소 8자</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>역할을 하나 이상 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>부서장 승인 첨부</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>첨부 파일 (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>첨부 파일 (선택 사항)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>참석자 (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>참석자 (선택 사항)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>참석 인원이 회의실 수용 인원(%s명)을 초과합니다</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>앱을 계속 사용하려면 지금 업데이트하세요.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>앱을 계속 사용하려면 업데이트하세요.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>감사 기록</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>예약 가능</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>지금 이용 가능</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>예약 가능한 시간</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>아바타가 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>평균 참석자 수</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>평균 비용</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>평균 적합도 점수</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>항목별 평균, 1~5점.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>평균 점수, 승인됨</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>평균 점수, 미승인</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>서명까지 평균 일수</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>예약 옵션으로 돌아가기</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>배지</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>가방 준비 완료</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>밴드 또는 음악</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>배너 제작 완료</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>배지 발급 전에</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>생체 인증 로그인 실패: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s 예약</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>회의실 예약</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>지금 예약</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>예약자</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>예약 상세 정보</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>예약 ID는 필수입니다</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>예약 정보</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>예약이 승인되었습니다!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>예약 취소됨</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>예약이 생성되었습니다!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>예약 양식 창</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>예약을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>예약 알림</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>예약 요청이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>예약 일정이 변경되었습니다! 상태가 검토 중으로 변경되었습니다.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>예약을 공유했습니다</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>예약이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>예약이 업데이트되었습니다! 상태가 검토 중으로 변경되었습니다.</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>예약: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>조직에 대한 간단한 설명</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>문제에 대한 간단한 요약</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>브리핑 룸</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>고객사를
Orvo로
초대하세요.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>예산</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>예산 승인됨</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>예산 주기</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>예산 목록</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>버그</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>여기에서 하루 일정을 구성하세요. 게시하면 회의실이 예약됩니다.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>가장 바쁜 시간대</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>비즈니스</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>산업군별</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>임원진 또는 언론 참석</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>출시 예정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>예약 취소</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>이 예약을 취소합니다. 승인된 예약을 취소해야 할 때 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>취소 사유</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>취소 사유 (선택 사항)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>지난 날짜는 예약할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>지난 시간은 예약할 수 없습니다</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>수용 인원</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>수용 인원: %s명</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>케이터링 업체</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>대여할 의자</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>변경
요청</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>가격 변경</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>제기된 변경 요청</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>상태 변경</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>체크인</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>완료된 체크리스트 항목</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>새 날짜 선택</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>비밀번호 선택</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>회의실 선택</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>방문 또는 이노베이션 익스체인지 중에서 선택하세요</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>인게이지먼트 유형을 선택하세요.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>방문 경험 유형을 선택하세요</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>예약할 수 있습니다. Orvo 방문, 이노베이션 익스체인지, 해커톤 모두 가능하며, 위의 경로는 권장 사항일 뿐 제한이 아닙니다.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>일정을 변경하려면 예약 가능한 날짜를 클릭하세요</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>고객 방문, 인게이지먼트, 행사를 하나의 창구에서.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>평가한 고객</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>패널 닫기</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>칵테일</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>커피 브레이크</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>출시 예정</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>예정된 일정</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>명령 팔레트</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>회사명</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>컨퍼런스 룸</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>가격 확정</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>확정됨</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>%s 님이 확인함</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>워치 연결</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>현장에서 콘텐츠 로드 및 테스트 완료</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>회사 이메일</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>회사 사용자 ID</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>비용과 공간</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>예약할 수 없습니다</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>배지를 내보낼 수 없습니다: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>대시보드를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>이 필터의 수치를 불러오지 못했습니다. 표시된 수치는 이전 필터의 것입니다.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>이 섹션을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>캘린더 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>캘린더를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>배지를 인쇄할 수 없습니다: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>지문을 인식할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>저장할 수 없습니다. 연결 상태를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>보안 연결을 설정할 수 없습니다. 기기의 날짜와 시간을 확인하거나 다른 네트워크를 사용해 보세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>서버에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>예약 만들기</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>초대 만들기</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>새 사용자 만들기</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>지원 티켓 만들기</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성됨</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>%s 님이 생성함</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>티켓 생성 중...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>평가한 고객</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>점유 일수</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>결정까지 걸린 일수</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>제안까지 걸린 일수</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>견적까지 걸린 일수</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>거래 상태</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>걸린 거래 가치(BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>필요한 항목 등록</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>팀에 필요한 항목을 예상 비용과 함께 등록하세요. 마케팅이 가격을 확정하고 제안서를 제출합니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>일반 템플릿이 아닌 설계된 내러티브.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>문제에 대한 자세한 설명</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>상세 정보</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>평가가 맞았나요?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>식이 제한 사항 수집 완료</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>예약을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>최근 방문 기준 고유 고객 수.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>다음 미팅에서 더 높은 점수를 억지로 만들지 마세요. 부족한 부분을 대화의 실마리로 활용하세요.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK 직접 다운로드</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF 다운로드</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>모두 다운로드 (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>다운로드 실패: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>사용 중인 플랫폼용 다운로드</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>설치 프로그램 다운로드 (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz 다운로드</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>다운로드 완료: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>문서 다운로드 중...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>.ics 파일을 다운로드합니다.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>인게이지먼트 · 날짜</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>각 부문이 자기 부분을 검토합니다</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>각 부문이 자기 부분을 검토합니다. 아직 대기 중인 담당자에게 알림을 보내세요.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>수정 필요</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>수정 요청됨</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>회의실 예약 수정</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>블록 수정</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>정보 수정</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>수정 요청됨</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>수정을 요청했습니다</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>노력은 시스템에서 측정하고, 품질은 행사 후 평가에서 가져옵니다.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>이메일 (선택 사항)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>이메일은 필수입니다</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>이메일*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>사번</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>사번은 필수입니다</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용 설정</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>종료 시간은 시작 시간 이후여야 합니다</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>인게이지먼트</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>인게이지먼트 상세 정보</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>인게이지먼트 유형</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>참여 검증 완료</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>인게이지먼트</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>참여, 이벤트, 회의실 예약을 한 축에.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>1 이상의 수량을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>올바른 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>올바른 가격을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>새 비밀번호 입력</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>조직/회사명을 입력하세요</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>사번을 입력하세요</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>이름(성명)을 입력하세요</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>엔터프라이즈 솔루션</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>현대적인 오피스를 위한 엔터프라이즈급 일정 관리 시스템.
모든 플랫폼의 실시간 알림으로 방문, 회의실 예약,
수용 인원을 관리하세요.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>오디오 재생 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>예약을 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>예약 목록을 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>예약 승인 오류: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>예약 취소 오류: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>링크 복사 오류: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>예약 생성 오류: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>티켓 생성 오류: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>일정표를 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>예약 가능 여부를 불러오는 중 오류 발생: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>임시 저장본을 불러오는 중 오류 발생: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>알림을 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>회의실을 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>다운로드 링크를 여는 중 오류 발생: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>파일 선택 오류: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>수정 요청 오류: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>일정 변경 요청 오류: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>예약 일정 변경 오류: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>GIF 전송 오류: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>메시지 전송 오류: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>공유 오류: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>예약 업데이트 오류: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>상태 업데이트 오류: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>파일 업로드 오류: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>오류: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>예상 비용(BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>예상 단가 (선택 사항)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>행사</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>행사 및 거래 정보</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>행사 유형</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>행사가 캘린더에 추가되었습니다!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo 행사</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>행사일</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>행사 일자</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>행사 이름은 필수입니다</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>행사 비주얼 아이덴티티</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>행사</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>행사와 회의실 예약을 나란히.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>모든 블록에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>각 팀이 필요한 항목을 등록하면, 가격을 확정하고 제안서를 제출합니다.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>부문을 마감하려면 해당 부문의 모든 담당자가 서명해야 합니다.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo의 모든 활동</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>대기열의 모든 항목이 서명 완료되었습니다.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel 스프레드시트</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>기대 성과 정의 완료</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>요청된 경험.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>구축할 경험: 프로토타입, 몰입형, 영상, 데모.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>제공할 경험</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>만료일</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7일 후 만료</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>수정이 필요한 내용을 설명하세요...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>일정 변경이 필요한 이유를 설명하세요...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>이 예약을 취소하는 이유를 설명하세요...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>외부 파트너</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>추가 스크린 또는 프로젝터</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>회의실 예약 실패: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>오디오 다운로드 실패</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF 불러오기 실패: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>이미지 불러오기 실패</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>설문지 불러오기 실패</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>문서 열기 실패: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>예약 공유 실패</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>다운로드를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s 업로드 실패</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s 업로드 실패: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>문제 발생 시 대비책 준비 완료</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>다양한 기능</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>행사 후 피드백은 부문별로 따로 전달되어, 각 팀은 그날 자기가 맡은 부분에 대한 의견을 받습니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>파일이 너무 큽니다. 최대 크기는 %sMB입니다</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>파일 형식: %s
크기: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>테스트용으로 채우기</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>샘플 데이터로 채우기</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>이전 음성 메시지 마무리 중…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>음성 메시지 마무리 중…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>첫 응답</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>날짜를 고르기 전에 다섯 가지 질문에 답해 주세요. 목표는 고객을 승인하거나 거절하는 것이 아니라, 알맞은 진입 속도를 고르는 것입니다.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>식음료</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>네 개의 공간,
시간 단위로
예약.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>종일 비어 있음</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>지금 비어 있음</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>첫 요청부터 제안서까지.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>이름(성명)</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>이름(성명) (선택 사항)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>이름(성명)*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>자금</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>가구 및 장비</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>기념품 재고 확보</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>해당 사용자에게 메시지로 전송됩니다.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 캘린더</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>초록색은 비어 있음, 주황색은 사용 종료 시각을 표시합니다.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>고객이 무언가를 직접 만드는 가이드 세션.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>해커톤</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>해커톤 (종일)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>하드웨어 점검 완료(오디오, 비디오, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>호텔 예약 완료</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>운영 시간 대비 예약 시간.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>요청이 행사가 되기까지</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>각 팀의 성과는 어땠나요?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>키트 수</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>식사 수</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>몇 명</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>몇 명인가요?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>평가 중인 고객의 준비 정도.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>평가한 고객들의 결과.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>공간 사용 방식</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>긴급도</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>이름 표시 방식</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>동의합니다, 배지 보기</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>원하지 않습니다</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>이미지는 10MB 미만이어야 합니다</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>몰입형 룸: 프로젝션, 사운드, 상호작용.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>개선</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>검토 사유</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>제안서에 포함</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>정보가 수정되었습니다</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>각 팀에 보내는 초기 제안</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>이노베이션 익스체인지</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>이노베이션 익스체인지 (7시간)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>무결성 점검 완료</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>내부 메모</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>잘못된 이메일</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>잘못된 시간입니다.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>초대가 생성되었습니다!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>초대 링크가 클립보드에 복사되었습니다!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>판매되지 않으며, 언제든지 삭제를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>회사 이메일의 앞부분, 즉 @ 앞의 모든 문자입니다.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>가격 미정 항목</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>%s 가입</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>이미 알고 있는 것만 표시하세요. 이후 각 팀이 함께 상세 계획으로 만들어 드리므로, 여기서는 수치나 공급업체를 입력할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금 전</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>계속 수정</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>배지를 항상 보이게 착용하세요</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>키오스크</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>배치 확정</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>제외됨</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>영문자, 숫자, 마침표, 하이픈, 밑줄만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>링크가 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>라이브 제품 데모</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>예약 가능한 시간대를 불러오는 중...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>현지 교통 준비 완료</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>물류</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>물류 세부 사항</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>다시 시도하기 전에 일정표를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>다시 시도하기 전에 부서 승인 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>그사이 다른 사람이 이 체크리스트를 저장했습니다. 이제 그 사람의 변경 사항과 내 변경 사항이 함께 표시됩니다. 확인한 뒤 다시 저장하세요.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>다시 시도하기 전에 예약 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>다시 시도하기 전에 예산을 확인하세요.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>이미 저장되어 있었습니다. 예산에 표시되며 다시 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>다른 초대를 보내기 전에 초대 목록을 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>다시 예약하기 전에 그날의 회의실 예약을 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>다시 변경하기 전에 티켓 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>다시 시도하기 전에 사용자 정보를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>워치를 확인하세요. 코드가 수락되면 로그인됩니다.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>다시 시도하기 전에 프로필을 확인하세요.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>점심</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>역할 관리</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>모두 읽음 표시</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>마케팅</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>최종 가격은 마케팅이 확정합니다.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>자료</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>최대: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>파일은 최대 6개까지 첨부할 수 있습니다</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>외부 파트너나 장비가 필요할 수 있음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>메시지 (선택 사항)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>최소 8자</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>필수 예약 정보가 누락되었습니다</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>오전</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>최다 방문</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>최다 요청</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>여러 날에 걸친 협업 해커톤 행사</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>5주간의 준비를 거치는 여러 날짜의 이노베이션 세션</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>대문자, 소문자, 숫자, 특수 문자를 포함해야 합니다</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>내 부문</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>내 예약</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>내 부문</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>내 워치</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>수정 필요</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>일정 변경 필요</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>미승인</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>팀별 NPS와 노력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>이름은 필수입니다</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>이름은 2자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>이름 또는 스쿼드</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>행사 네이밍, 키 비주얼 및 적용물.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>일정
변경 필요</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>외부 파트너 필요</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>영업일 기준 %s일 전에 예약해야 합니다. 가장 빠른 가능일: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>외부 파트너 필요</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>수정 필요</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>음식 또는 음료 필요</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>인쇄물 또는 기념품 필요</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>일정 변경 필요</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>일반 회의실 외 공간 필요</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>새 예약</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>새 초대</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>새 알림</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>새 요청</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>새 티켓</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>새 티켓</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>새 사용자</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>새 코드</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>새 비밀번호는 8자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>새 요청</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>다음 배지</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>다음 단계 계획 완료</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>다음부터는 비밀번호를 입력하는 대신 터치로 로그인하세요.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>닉네임 (로그인)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>닉네임은 필수입니다</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>닉네임은 2자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>아직 예약이 없습니다</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>QARN 계정이 설정되지 않아 제안서를 보낼 대상이 없습니다.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>아직 계정이 없나요? 접근 요청</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>활동 기록이 없습니다</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>이 기간에 게시된 일정표가 없습니다.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>아직 일정표가 없습니다.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>이 기간의 평가 데이터가 아직 없습니다.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>아직 추가된 참석자가 없습니다. &quot;참석자 추가&quot;를 클릭하여 방문자 정보를 추가하세요.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>아직 등록된 참석자가 없습니다</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>이 날짜에 예약 가능한 시간대가 없습니다</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>이 기기에 등록된 생체 인증 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>주말에는 예약할 수 없습니다</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>이 기간의 예산이 없습니다.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>서버에 연결할 수 없습니다. 세션과 작업 내용은 유지됩니다.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>아직 대화가 없습니다</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>이 기간의 데이터가 아직 없습니다.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>아직 결정되지 않았습니다.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>행사 없음</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>이번 달 행사 없음</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>아직 기록이 없습니다</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>인터넷 연결이 없습니다. Wi-Fi 또는 모바일 데이터를 확인하세요.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>초대를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>마이크 없음</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>오늘은 더 이상 빈 시간이 없습니다</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>더 이상 알림이 없습니다</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>아직 행사 후 평가가 없습니다.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>설문 응답이 없습니다</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>아직 답글이 없습니다.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>회의실 없음</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>이 기간의 티켓이 없습니다.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>아직 티켓이 없습니다</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>이 날짜에 예약 가능한 시간대가 없습니다</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>사용자를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>아직 이 부문의 담당자가 없습니다. 관리자에게 지정을 요청하세요.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>미승인</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>필요 없음</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>미승인</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>아직 전송되지 않음</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>지정되지 않음</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>아직 등록된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>아직 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>이 기간에 해당 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>오늘 예정된 일정이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>오늘 일정 없음.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>대기 중인 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>알림이 삭제되었습니다</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>새 버전이 출시되었습니다!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>새로운 기능:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>목적 / 관심사</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Orvo에 대한 목적 / 관심사 (선택 사항)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>그중 승인됨</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>추가되면 캘린더에 해당 시간이 &apos;바쁨&apos;으로 표시됩니다.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>1인당 출입 배지가 하나씩 생성됩니다.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>하나의 앱, 모든 기기. 모든 플랫폼에서 매끄럽게 동기화됩니다.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>소문자 1개</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>숫자 1개</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>부문별로 한 명이 서명합니다</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>특수 문자 1개</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>대문자 1개</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>일회용 비밀번호</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>아직 열려 있는 날짜만 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>영문자, 숫자, 마침표, 밑줄만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>회사 이메일에서 @ 앞부분만 입력하세요.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk 열기</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>휴대폰에서 Orvo Desk를 열고 다음을 입력하세요</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>티켓을 열면 지원팀이 여기에서 답변합니다.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>배지 열기</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>알림 열기</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>워치에서 앱을 열고 표시된 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>바로 저장할 수 있는 상태로 열립니다.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>선택 사항. 테크 &amp; 디자인 부문이 무엇을 만들고 보여 줄지에 대한 전체 제안으로 답변합니다.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>또는 아래로 당겨 새로 고침</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>조직 설명 (선택 사항)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>조직 정보</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>조직명</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>조직 유형</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>조직명은 필수입니다</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo 출입권
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | 엔터프라이즈 오피스 방문 일정 관리 시스템</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo 적합도 평가</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · 상파울루</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub, 상파울루</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Orvo 방문</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo 방문 (2~4시간)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo 방문은 오전 또는 오후 반나절이 소요되며, 앞뒤로 준비 및 철수 시간이 확보됩니다. 이노베이션 익스체인지와 해커톤은 여러 날 진행됩니다.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>다른 시간</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>성과</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>%s-%s 외 시간입니다. 예약은 가능하지만 팀에 알려야 합니다.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>운영 시간(08:00–19:00) 외입니다.</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>기간별 추이</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>검토 대기 중</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>주차 예약 완료</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>파트너</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>파트너 (알고 있는 경우)</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>이 비밀번호를 %s에게 전달하세요. 지금만 표시되며 나중에 다시 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>비밀번호가 변경되었습니다!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>비밀번호가 모든 요구 사항을 충족하지 않습니다</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>비밀번호는 필수입니다</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>비밀번호는 8자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>비밀번호는 8자 이상이어야 하며 대문자, 소문자, 숫자, 특수 문자를 포함해야 합니다</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>비밀번호에는 대문자, 소문자, 숫자, 특수 문자가 각각 하나 이상 포함되어야 합니다</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>비밀번호가 재설정되었습니다!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>비밀번호가 설정되었습니다</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>이메일 전체를 붙여 넣어도 됩니다. @ 뒷부분은 자동으로 제거됩니다.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>승인 대기 중 (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>타 지역에서 오는 사람이 있음</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>참여하는 Tech &amp; Design 인원</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>출장 인원</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>형식별, 제외된 항목은 포함하지 않음.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>사진 또는 영상 촬영자 예약 완료</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>사진은 방문 중 회의실과 체험 공간에서 촬영됩니다.</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>사람들이 만지고 움직이고 놀 수 있는 물리적 설치.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>날짜를 선택하고 고객 정보를 입력한 후 승인을 기다리세요. 그다음 참석자별로 배지를 하나씩 인쇄하세요. QR 코드와 목걸이 줄 구멍 표시가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>새 날짜 선택</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>새 시간 선택</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>회의실을 선택하면 오늘 비어 있는 시간대를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>계속하려면 예약 가능한 날짜를 선택하세요</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>날짜를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>계속하려면 하나를 선택하세요</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>계속하려면 하나를 선택하세요. 예약은 영업일 기준 최소 %s일 전에 해야 합니다.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>날짜와 오전/오후를 선택하세요.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>시간을 선택하세요.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Teams에서 알림 보내기</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>플랫폼 (선택 사항)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>모든 질문에 답해 주세요</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>필수 질문에 모두 답해 주세요</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>맞춤형 경험을 준비할 수 있도록 다음 질문에 답해 주세요.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>다음 질문에 답해 주세요: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>15분 일찍 도착해 주세요</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>비밀번호를 확인해 주세요</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>설명을 입력해 주세요</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>새 비밀번호를 입력해 주세요</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>제목을 입력해 주세요</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>현재 비밀번호를 입력해 주세요</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>필수 항목을 모두 입력해 주세요</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>이 예약의 일정을 다른 날짜/시간으로 변경해 주세요.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>이 예약을 검토하고 필요한 사항을 수정해 주세요.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>산업군을 선택해 주세요</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>인게이지먼트 유형을 선택해 주세요</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>다음 항목의 옵션을 선택해 주세요: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>다음 항목의 옵션을 하나 이상 선택해 주세요: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>대상 청중을 하나 이상 선택해 주세요</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>조직 유형을 선택해 주세요</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>계속하려면 새 비밀번호를 설정하세요</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>조직 유형을 입력해 주세요</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>유형을 입력해 주세요</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>직책 (배지에 표시됨)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>이노베이션 익스체인지 준비 (다음 날)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>이노베이션 익스체인지 준비 (당일 오후)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>이 배지를 리셉션에 제시하세요</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>프레젠테이션 또는 덱</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>각 항목에 발표자 지정</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>미리 보기를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>이전 날짜</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>이전 시간</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>이전 배지</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>이전 주</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>이 항목 가격 책정</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>모두 인쇄 (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>배지 인쇄</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>요청자 배지 인쇄</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>지금 인쇄</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>인쇄물 준비 완료</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>손에 쥘 수 있는 인쇄, 재단 또는 3D 프린팅 물체.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>문제 정의</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>문제 정의 작성 완료</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>문제 정의, 참여 검증 및 성과.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>제작물: 사례 영상, 티저 또는 애프터무비.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>프로필이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>제안서</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>조직 및 요청자 정보를 입력하세요</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>목적</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>목적 (선택 사항)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN 계정</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>설문지</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>설문 응답</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>설문 작성 완료</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>간단한 통화, 워크숍…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>짧은 투어 또는 종일 체험</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>견적 완료</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>각 팀을 따로 평가해 주세요. 그래야 피드백이 실제로 조치할 수 있는 사람에게 전달됩니다.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>준비 상태</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비 완료</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>출발 준비 완료</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>준비 완료 · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>실시간 예약 현황, 즉각적인 알림, 그리고
최첨단 기술 기반의 지능형 일정 관리.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>사유 (선택 사항)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>최근 기록</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>리셉션</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>리셉션 및 배지 안내 완료</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>처음부터 끝까지 리허설 완료</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>사용자 거절</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>%s 님의 접근 요청을 거절하시겠습니까? 계정은 유지되며, 사용자는 사유를 확인하고 다시 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>거절됨</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>관계 단계</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>놓으면 취소</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>갱신 논의, CIO가 참석합니다.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>대여 업체</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>외부 대여나 고용은 시간이 더 걸립니다.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>목록 다시 열기</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>수정 요청</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>일정 변경 요청</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>접근 요청</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>접근 다시 요청</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>요청을 보냈습니다</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>요청을 다시 보냈습니다.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>사용자에게 이 예약의 수정을 요청합니다.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>사용자에게 이 예약을 다른 날짜/시간으로 변경하도록 요청합니다.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>요청하고.
승인받고.
입장하세요.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>%s 님이 요청했습니다. Teams에서 세부 사항을 조율하세요.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>요청된 체험</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>요청자 정보</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>%s(으)로 접근 요청 중</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>요청</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>요청 건수와 승인된 건수.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>일정 변경</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>일정 변경 필요</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>일정 변경 요청됨</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>일정 변경 요청됨</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>일정 변경을 요청했습니다</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>일정 변경됨</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>%s의 비밀번호 재설정</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>해결됨</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>퇴장 시 배지를 반납하세요</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>인쇄하기 전에 앞뒷면을 모두 확인하세요</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>재작업</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>로봇 대여, 4명 출장…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s의 역할</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>역할이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>회의실</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>회의실 예약</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>회의실 예약 ID는 필수입니다</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>회의실 정보</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>회의실 예약이 승인됨</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>회의실 예약이 취소됨</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>회의실 예약을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>회의실 예약 일정이 변경됨</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>회의실 예약이 업데이트됨</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>회의실 예약</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>회의실 예약은 월요일부터 금요일까지 가능합니다</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>회의실 사용률</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>회의실</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>사용 중인 회의실</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>오늘의 회의실</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>진행 상황 저장</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>저장된 로그인 정보가 만료되었습니다. 비밀번호를 한 번 더 입력하세요.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>점수 계산 중…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIF 검색</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>설명으로 검색...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>대화 검색...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>이 페이지에서 검색</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>인게이지먼트 유형 선택</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>기간 선택</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>대상 청중 선택</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>방문 유형 선택</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>대화를 선택하여 채팅을 시작하세요</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>티켓을 선택하여 대화를 확인하세요</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>대상 청중 선택</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>산업군 선택</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>메시지 보내기</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>QARN에 제안서 보내기</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>평가 보내기</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>%s에 전송됨</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>QARN에 전송됨</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>서버 오류(%s). 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>서버가 잘못된 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>시작 및 종료 설정</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>준비 + 철수</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>예약 공유</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>로그 %s / %s개 표시 중</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>해당 사용자에게 표시됩니다</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>지문으로 로그인하시겠습니까?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>이 영역 승인</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>로그아웃 중...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>계정 삭제 중...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>서명 진행 상황</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>서명 완료</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>간편</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>사무실 일정 관리를
더 간편하게</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>동시통역 준비 완료</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>%s부터 · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>현대적인 팀을 위한
스마트 기능</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>일부 예약을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>일부 순간은 촬영되며, 짧은 후기 영상 녹화를 요청받을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>누군가 요청합니다</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>무언가를 만들거나 프로토타입해야 함</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>저희 쪽에 문제가 발생했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>음향 시스템 점검 완료</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>공간 사용률</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>시스템에서 공간 예약 완료</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>공간, 접대, 물류, 자료 및 자금.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>조직 유형 입력</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>이해관계자 파악 완료</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>추천된 날짜에서 시작해 조정하세요. 빈 화면은 대개 계속 비어 있기 마련입니다.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>선택된 시작 시간 기준.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>상태가 %s(으)로 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>피트에서 대기</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>%s / %s단계</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>확인할 항목: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>확인할 항목: %s 외 %s개</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>입력할 항목: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>C레벨 임원과의 전략 회의. 디지털 전환 사례 발표.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>사용 중인 앱 버전이 오래되어 더 이상 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>예약 제출</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>티켓 제출</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>제출됨</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>성공 지표 합의 완료</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>팀 예상 비용과 마케팅이 확정한 가격의 합계입니다. 제외된 항목은 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>공급업체 또는 파트너</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>공급업체 또는 재고 위치</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>지원 티켓</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>지원 티켓</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>지원 티켓</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>스와이프하여 이동 • 손가락을 모아 확대/축소 • 탭하여 숨기기</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>%s 역할로 전환했습니다</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>상파울루 사무소</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>대여할 테이블</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>예약 화면으로 이동 중…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>대상 청중</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>대상 청중 *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>팀 예상 비용</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>팀 성과 및 NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams가 열리지 않았습니다. 이메일 주소를 복사했습니다.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>철수</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>이노베이션 익스체인지 철수 (전날)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>이노베이션 익스체인지 철수 (당일 오전)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>테크 &amp; 디자인</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, 마케팅, 비즈니스를 나란히.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>기술 중점 분야</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>평가한 고객을 알려 주세요.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>텍스트 파일</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>피드백 감사합니다</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>이 행사를 지원하는 계정.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>평가 결과에 따라 이 중 하나가 추천됩니다. 세 가지 중 어느 것이든 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>블록의 종료 시간이 시작 시간보다 이릅니다.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>예산 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>고객이 작업할 데이터를 공유함</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>고객의 수치를 시각적 스토리로 구성.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>코드가 만료되었습니다.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>날짜가 변경되었습니다</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>날짜가 확정되었습니다</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>종료 시간은 시작 시간 이후여야 합니다.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>실제 워치 화면을 실시간으로 보여 줍니다. 드래그하여 스크롤하고 탭하여 새로 고치세요.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>진행 과정</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>기간 한눈에 보기</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>사람들이 이야기하게 되는 맞춤형 깜짝 선물.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>대기열과 처리 속도.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>같은 행사를 연속되지 않은 날짜에 진행할 수 있습니다.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>클라이언트 파트너와 BRM이 인게이지먼트를 계획하고, 공간을 예약하고, 모든 방문객을 맞이하는 데 사용하는 일정 관리 플랫폼.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>서버가 새 계정을 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>서버 응답이 너무 오래 걸립니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>서버 응답이 너무 오래 걸렸습니다. 변경 사항이 저장되었을 수 있습니다. 다시 시도하기 전에 확인하세요.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>서버의 응답이 오지 않았고 변경 사항도 없습니다. 저장되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>서버의 응답이 오지 않아 이미 저장되었을 수 있습니다. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>서버의 응답이 오지 않아 이미 저장되었을 수 있습니다. 다시 시도하기 전에 확인하세요.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>서버 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>티켓이 전송되지 않았습니다: 실패한 파일을 다시 시도하거나 제거하세요.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>워치는 이 계정과 동일한 접근 권한을 갖게 됩니다.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>그러면 여기에서 배지를 발급해 드릴 수 없습니다</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>걸린 거래가 있음</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>자사 데이터로 직접 조작해 볼 수 있는 시연을 요청했습니다.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>이분들도 여기에서 서명합니다. 각자 &quot;내 부문&quot;에서 이 행사를 열고 직접 서명합니다.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>씽킹 스페이스</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>이 고객은 아직 일정을 잡을 수 없습니다. 먼저 위의 부족한 부분을 보완하세요.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>이 행사는 Orvo Desk에서 추가되었습니다.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>이 초대는 더 이상 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>이 초대 링크는 더 이상 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>고객의 첫 방문임</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>%s 출입 배지입니다. 인쇄하거나 휴대폰 화면으로 리셉션에 제시하세요.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>이 목록</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>이 자료는 Orvo에서 어떤 일이 일어나는지 사내외에 소개하는 데 사용될 수 있습니다.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>필수 질문입니다</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>메시지를 보내기 전에 이 티켓이 종료되었습니다: 여기서는 더 이상 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>%s일이 차단됩니다</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>대화가 종료됩니다. 티켓 상태가 &quot;%s&quot;(으)로 변경됩니다.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>계정과 관련된 모든 데이터가 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>티켓 ID는 필수입니다</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>티켓 코드를 복사했습니다</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>티켓이 생성되었습니다!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>티켓을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>티켓</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>카테고리별 티켓.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>우선순위별 티켓.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>해결 소요 시간</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>시도 횟수가 너무 많습니다. 비밀번호로 로그인하세요.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>시도 횟수가 너무 많습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>이 기간의 상위 6개.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>기간 내 합계</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>출장 예약 완료(항공편)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>유형 (기타)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>확인하려면 DELETE를 입력하세요</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>명령어 입력 또는 검색…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>워치에 표시된 6자리 문자를 입력하세요.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>입력 중...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>이 기기에서 다운로드 링크를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>권한 없음</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>고유 고객 수</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>알 수 없는 창 유형: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>지난번에 저장하지 않은 변경 사항을 복원했습니다.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>평가 수정</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>업로드 실패: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>긴급</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>생체 인증 사용</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>사용됨</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>사용자가 승인되었습니다!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>사용자가 생성되었습니다!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>사용자가 삭제되었습니다!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>사용자 이름은 필수입니다</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>보기 역할</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>방문객 안내 사항</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>표시된 날짜와 시간에만 유효</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>판정 결과</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>최소 버전:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>산업군</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>상세 정보 보기</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>%s(으)로 보기</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>%s(으)로 보는 중</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>방문</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>방문 상세 정보</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>방문객</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>방문</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>방문, 행사, 회의실 예약.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>음성 메시지</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>관리자 대기</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>사용자 대기</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>관리자 대기 중</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>지원팀 대기 중</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>사용자 대기 중</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>내 응답 대기 중</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>견적 대기 중</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>승인 대기 중입니다.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>요청자 대기 중</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>내 응답 대기 중</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>지원팀 응답 대기 중</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>내 응답 대기 중</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>현장 예약은 키오스크 계정에서만 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>워치가 연결되었습니다</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>안내 표지판 설치 완료</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>찾으시는 페이지를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>귀하의 이미지 사용에 대한 동의가 필요합니다.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>%s을(를) 저장했습니다. 관리자가 승인하는 즉시 이 사용자로 로그인할 수 있으며, 추가로 작성할 양식은 없습니다. 처음 접속할 때 비밀번호를 설정합니다.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS 미리 보기</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>웹 애플리케이션</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>다시 오신 것을 환영합니다.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Orvo Desk에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>환영합니다, %s 님.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>형식별 비용과 포화 상태인 회의실.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>고객이 달성하고자 하는 목표.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>무엇을 배우거나 달성하고 싶으신가요?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>무엇이 필요하신가요?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>각 팀에 필요한 항목과 마케팅이 책정한 가격입니다. 무엇을 포함할지는 직접 결정하세요.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Orvo에서 일어나는 일</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>여기에서는 무엇을 하나요?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>내 사용자 ID는 무엇인가요?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>비즈니스 상황은 어떠하며, 고객은 무엇을 결정하고자 하나요?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>미팅 주제는 무엇인가요?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>회사 사용자 ID는 무엇인가요?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>보고된 내용</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>클라이언트 파트너의 요청 사항</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>무엇을 했나요? (선택 사항)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>좋았던 점, 개선할 점…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>무엇을 만들거나 보여 주기를 원하시나요?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>무엇을 예약하시겠습니까?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>일시</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>고객이 부족한 부분</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>각 물품의 출처</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>요청 현황</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s 님이 서명할 부문은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>고객이 공략하려는 분야는 무엇인가요?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>어느 회의실</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>지출 승인자</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>재방문 고객. 상위 10곳.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>담당 역할</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>누가 예약하나요?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>누가 만드는지</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>누가 오나요?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>요청자와 해당 조직 정보.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Wi-Fi 네트워크</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Wi-Fi 비밀번호</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>파트너 포함</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>모든 부문이 서명하면 예약이 승인되고 해당 날짜가 캘린더에서 차단됩니다.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>내 승인 철회</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>이메일이 없으므로 이것이 해당 사용자가 받는 유일한 설명입니다.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 문서</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ORVO 방문 안내</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>예, 계정을 삭제합니다</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>초대되었습니다</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>아직 부문이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>내가 질문함, 답변 대기 중</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>본인 계정은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>이 작업에 대한 권한이 없습니다.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>%s에 대해 완료되지 않은 요청이 있습니다. 입력한 답변은 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>완료되지 않은 요청이 있습니다. 입력한 답변은 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>이 예약 양식에 저장되지 않은 변경 사항이 있습니다. 지금 나가면 입력한 내용이 사라집니다.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>내 부문에 해당하는 내용만 표시되며, 누락된 사항은 요청자에게 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>관리자가 요청을 승인하는 즉시 이 비밀번호로 로그인합니다. 8자 이상, 대문자와 소문자, 숫자, 기호를 포함해야 합니다.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>모두 확인했습니다!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>계정이 생성되었습니다. 관리자가 곧 검토하여 접근 권한을 승인합니다.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>계정이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>계정이 아직 승인 대기 중입니다. 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>답변 입력...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>예약 내역이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>회사 사용자 ID와 비밀번호.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Wear OS 화면에서 보는 하루 일정</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>이전 티켓 &quot;%s&quot;이(가) 생성되었습니다: 내 티켓에 있습니다.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>평가가 저장되었습니다</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>승인 과정에서 내 부문의 단계입니다. 서명하거나 요청자에게 누락된 사항을 요청하세요.</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>서명이 기록되었습니다</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>서명이 철회되었습니다</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>방문은 예정대로 진행됩니다. 도착하시면 Orvo 팀에 말씀해 주세요. 출입 절차와 촬영 가능 범위를 안내해 드립니다.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>워치가 지금 로그인하고 있습니다.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>예: %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s일 후</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS 기기</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>평가 없음</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>/ 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>오늘 예약된 회의실</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>%s까지</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>이번 주 방문</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ 이동 · Enter 열기 · Esc 닫기</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ 캘린더에 추가됨</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 유형: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s 방문</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 업종: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 예상 참석자: %s명</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 위치: Orvo Innovation Hub, 상파울루</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>페이지를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>내부 프로젝트</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux 기기</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>알림 데이터를 받지 못했습니다</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>생체 인식 로그인을 켤 수 없습니다.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>다운로드 페이지를 열 수 없습니다. 주소를 복사하여 브라우저에서 여세요:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>다운로드 주소가 제공되지 않았습니다.</translation>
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
        <translation>은행, 금융 서비스 및 보험</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>유통 및 소비재</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>소매 및 포장 소비재</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>생명과학 및 헬스케어</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>제약, 의료기기, 의료 서비스 제공자 및 지불자</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>제조</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>산업, 자동차, 항공우주 및 공정</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>하이테크</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>소프트웨어, 반도체 및 플랫폼</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>통신, 미디어 및 정보 서비스</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>에너지, 자원 및 유틸리티</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>여행 및 호텔</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>항공사, 호텔, 관광 및 운송</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>공공 서비스</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>정부, 교육 및 공공 기관</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>비즈니스 서비스</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>전문, 컨설팅 및 B2B 서비스</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>위에 없음 — 직접 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>요청을 보냈지만 응답이 도착하지 않아 예약이 이미 생성되었을 수 있습니다. 다시 보내기 전에 내 예약을 확인하세요.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>요청을 보냈습니다. 내 예약에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>수정됨</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>수정 응답</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>참석자 수</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>업종(선택)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>중단한 곳에서 이어서 할까요?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>이어서 하기</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, 이노베이션 익스체인지 또는 해커톤</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Orvo에서 열리는 강연, 전체 회의 또는 행사</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>시스템 키링을 사용할 수 없습니다. 잠금을 해제한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>맞춤형 소프트웨어 프로토타입</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>몰입형 경험</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>영상 또는 영화</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>데이터 스토리 또는 대시보드</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>AI 에이전트 또는 어시스턴트</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>인터랙티브 설치물</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>실물 목업 또는 모형</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>실습 워크숍</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>고객 감동의 순간</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>%s자 더 필요합니다</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>%s자 더 필요합니다</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>%s에 취소됨</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>%s에 거절됨</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>매니저의 변경 요청</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>매니저가 일정 변경을 요청했습니다</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>거절 사유</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>참여 · 편집</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>지난 날짜</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>지남</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>일부</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>너무 이름</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>이 날에는 열린 시간대가 없습니다.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>배지 1개</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>예약 하나에 참석자는 최대 %s명까지입니다. 계속하려면 %s명을 삭제하세요.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>이 버전의 앱에서 표시할 수 없는 질문이 있어 제외했습니다: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>설문이 이 앱에서 읽을 수 없는 형식으로 도착했습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>예약이 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>출입증이 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s의 확정된 예약이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>이벤트 %s개</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>이벤트 %s개</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>메뉴 펼치기</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>메뉴 접기</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>아직 Orvo를 시작할 준비가 되지 않았습니다</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>고객은 현재 Orvo 참여가 필요하지 않거나 아직 준비되지 않았습니다. 트랙에 들어서기 전에 Client Partner가 문제를 구체화하고, 경영진의 후원을 확보하고, 기대치를 맞추고, 탐색할 수 있는 충분한 여지를 만들도록 도와야 합니다.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>참여를 제안하기 전에 문제를 정의하는 대화를 진행하세요.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>책임 임원과 그가 내려야 할 결정을 파악하세요.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>짧은 영감 세션으로 개방성을 높이고 고정된 범위를 너무 일찍 요구하지 않도록 하세요.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>빠른 한 바퀴</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk 권장</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>가능성은 있지만 본격적인 레이스에 앞서 기회에 더 많은 추진력이나 명확성이 필요합니다. 산업별 사례와 공통 역량을 담은 Skimwalk는 고객을 검증하고 출발 그리드에 설 준비가 되었는지 판단하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>고객의 과제와 가까운 산업별 사례로 Skimwalk를 예약하세요.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>투어를 통해 경영진의 후원과 탐색 의지를 확인하세요.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>본격적인 레이스로 넘어가려면 무엇이 충족되어야 하는지 합의하세요.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>레이스를 시작할 때입니다</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>고객은 Innovation Exchange에 매우 적합합니다. 이는 과제를 우선순위가 정해진 가설, 프로토타입, 근거에 기반한 해결 경로로 바꾸도록 설계된 8주간의 레이스입니다.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>8주 일정과 경영진 점검 시점을 확정하세요.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>첫날 전에 과제 정의문을 함께 작성하세요.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>고객이 마지막에 내리고 싶은 결정을 명확히 하세요.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>우승 시즌 만들기</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>전략 기획</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>고객은 한 번의 레이스만을 위한 준비가 된 것이 아닙니다. 강력한 후원, 개방성, 시간, 그리고 시간이 지나며 여러 Orvo 레이스를 만들어 낼 전략 헌장을 세우려는 의지까지 갖춰 챔피언십에 가장 적합합니다.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>전략적 주제와 목표를 중심으로 경영진 아젠다를 구성하세요.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>여러 잠재적 레이스를 정리하고 가치, 실현 가능성, 긴급성에 따라 우선순위를 정하세요.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>전략 헌장을 실험, 결정, 향후 참여로 이루어진 로드맵으로 전환하세요.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>고객은 문제를 어떻게 보고 있나요?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>문제가 열려 있을수록 탐색적 발견, 아이디어 도출, 해결책 구체화에 더 잘 맞습니다.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>고객은 이미 해결책을 염두에 두고 있으며 검증만 원합니다.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>고객은 선호하는 해결책이 있으며 제한적인 조정만 받아들입니다.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>고객은 문제를 이해하고 있지만 몇 가지 대안 경로를 아직 검토하고 있습니다.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>고객은 기회 영역을 명확히 이해하고 있지만 다양한 해결 방식을 탐색하고 싶어 합니다.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>문제가 대부분 정의되지 않았으며, 해결에 필요한 방법론이나 기술도 명확하지 않습니다.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>후원</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>진정한 경영진 후원이 있나요?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo가 참여 이후 가설을 결정으로 전환하려면 경영진의 위임이 필요합니다.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>이후 결정을 이끌 권한이 없는 고립된 이니셔티브입니다. 최고 경영진의 참여가 없습니다.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>사업 부서의 관심은 있지만 지정된 경영진 후원자가 없습니다.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>경영진 후원자가 있지만 가끔만 참여합니다.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>고위 임원이 이니셔티브를 적극적으로 챙기며 주요 장애물 제거를 돕습니다.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>최고 경영진이 적극적으로 참여하고 자리에 함께하며 해당 영역에 대한 의사결정 권한을 가지고 있습니다.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>모호성</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>고객은 모호함을 얼마나 견딜 수 있나요?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>고객이 결과물이 고정된 범위가 아니라 검증 가능한 학습일 수 있음을 이해할수록 적합도가 높아집니다.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>참여가 끝날 때 범위, 일정, 가격까지 완전히 정의된 결과물을 기대합니다.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>제한적인 탐색은 받아들이지만 여전히 거의 완벽한 예측 가능성을 기대합니다.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>우선순위 설정과 의사결정을 위한 명확한 경로가 있다면 가설을 받아들입니다.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>명확한 답이 바로 나오지 않더라도 프로토타입과 학습을 중요하게 여깁니다.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>검증할 가설과 프로토타입을 가지고 참여를 마치는 것에 거부감이 없습니다.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>일정은 어떤가요?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>트랙에는 여유가 필요합니다. 일정이 넉넉할수록 완전한 사이클을 높은 품질로 마칠 가능성이 커집니다.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>매우 긴급합니다. 이미 해결되었어야 할 문제입니다.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>가용 시간이 매우 부족하며 고객은 즉각적인 답을 원합니다.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>시간은 어느 정도 있지만 단기적인 압박이 큽니다.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>발견, 정렬, 초기 프로토타이핑을 위한 합리적인 기간이 있습니다.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>일정상 최소 8주의 완전한 Orvo 사이클이 가능합니다.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>개방성</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>고객은 새로운 가능성에 얼마나 열려 있나요?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>고객이 기존 생각을 확인하는 데 그치지 않고 새로운 질문을 발견하려 할 때 Orvo는 더 큰 가치를 만듭니다.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>기존 생각을 확인하거나 본사가 요청한 구현을 검증해야 합니다.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>원래 요청을 크게 바꾸지 않는 선에서 작은 변화는 받아들입니다.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>일부 가정에 의문을 제기하고 대안을 비교할 의향이 있습니다.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>새로운 문제, 모델, 기회에 호기심을 보입니다.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>원래 맥락을 넘어서는 완전히 새로운 문제와 해결책을 발견하는 데 열려 있습니다.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>비즈니스상의 어려움과 요청된 해결책을 구분하는 발견형 질문을 하세요.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>프로젝트 요청의 주체뿐 아니라 비즈니스 성과를 책임지는 사람이 누구인지 파악하세요.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Orvo를 큰 투자를 결정하기 전에 불확실성을 줄이는 방법으로 제시하세요.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>마감일을 정하는 것이 무엇인지 확인하세요 — 실제 이벤트인지, 습관적인 긴급함인지.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>범위를 좁히기 전에 시야를 넓힐 수 있도록 다른 산업의 사례를 가져오세요.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>권장 Orvo 경로</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>차원별 점수</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>다음 단계</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>다음 대화를 위한 코칭</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>다시 답하기</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: 뒤로</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc 또는 2초간 길게 누르기: 로그아웃</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>이 화면에서 로그아웃할까요?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>화면이 환영 페이지로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>참석자 전체 이름</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI(은행, 금융 서비스 및 보험)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT(통신, 미디어 및 기술)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU(에너지, 자원 및 유틸리티)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>직함 또는 직위</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>직위(선택 사항)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>역할(선택 사항)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>예: 의사 결정권자, 영향력 행사자</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>아직 배지 코드 없음</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>모두 다운로드</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>하루 일정 제안</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>게시하고 공간 예약</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>초대장 공유</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>일정을 바꿀까요?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>현재 블록이 삭제되고 예약했던 공간이 해제됩니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>핵심 운영을 현대화하고 있는 빠르게 성장하는 기업.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>강력한 혁신 의제를 가진 시장 선도 조직.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>폭넓은 디지털 전환을 시작하는 전통적인 기관.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>공동 혁신 로드맵을 중심으로 경영진의 방향을 맞춘다.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>전체 회의, 졸업식, 테크 토크…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>비즈니스 리더</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>C레벨 경영진</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>행사 이름</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>다음 성장 물결을 위한 AI와 클라우드 솔루션을 탐색한다.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>혁신 팀</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>갱신 논의이며 CIO가 참석합니다.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>자체 데이터와 프로세스로 만든 실제 데모를 본다.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>기술 팀</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>기술 리더</translation>
    </message>
    <message>
        <source>you</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>피지컬 AI</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>물리 세계에서 작동하는 로봇과 AI.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>컴퓨터 비전</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>이미지와 영상 판독: 검사, 계수, 안전.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>데이터와 서비스를 위한 AI</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>고객 데이터를 바탕으로 한 어시스턴트, 에이전트, 의사결정.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT와 연결된 운영</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>센서, 텔레메트리, 현장 보고에 대한 대응.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>디지털 트윈</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>시뮬레이션할 수 있는 공장, 제품, 프로세스의 실시간 모델.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR, VR, MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>교육, 안내형 유지보수, 몰입형 둘러보기.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>사이버 보안</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>위협 탐지, 제로 트러스트, 보안 운영.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>양자내성암호 (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>키, 인증서, 데이터의 양자 내성 전환.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP 및 엔터프라이즈 코어</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA 여정, 클린 코어, 엔터프라이즈 프로세스.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>클라우드 및 플랫폼</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>마이그레이션, 랜딩 존, 플랫폼 엔지니어링.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>데이터 및 분석</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>데이터 플랫폼, 거버넌스, 의사결정 대시보드.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>기존 고객</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>정부 기관</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>잠재 고객</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>동작 줄이기</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>애니메이션과 전환이 즉시 끝납니다</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>스와이프하여 배지 %s개 모두 보기</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>모든 배지 열기</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>전송되지 않음: 이 티켓은 종료되었습니다</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>업로드가 취소되었습니다: 티켓이 전송되지 않았습니다</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>로그인 정보가 기억되지 않습니다. 시스템 키링이 저장하지 않았습니다. 다음에는 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>서버가 응답하기 전에 연결이 끊어졌습니다. 변경 사항이 저장되지 않았을 수 있습니다. 다시 시도하기 전에 확인하세요.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>사진 변경</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>다시 첨부할 수 없습니다: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>허용되지 않는 파일 형식입니다: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>최대 %s자</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>티켓이 생성되었을 수 있지만 응답이 유실되었습니다. 다시 보내기 전에 티켓 목록을 확인하세요.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>티켓이 생성되지 않았습니다. 다시 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>대화를 업데이트할 수 없습니다: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>목록을 업데이트할 수 없습니다: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>계정이 존재합니다</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>%s 생성에 대한 응답이 유실되었지만 계정은 만들어졌습니다. 일회용 비밀번호는 표시할 수 없습니다. 비밀번호를 재설정하여 전달할 비밀번호를 정하세요.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>계정 %s이(가) 만들어지지 않았습니다. 다시 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>마이크 준비 중…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>음성 메시지가 제대로 녹음되지 않아 전송되지 않았습니다. 다시 녹음해 주세요.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>창이 첫 페이지에서 열렸습니다: --open에는 주소가 필요합니다(예: --open /kiosk)</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>창이 첫 페이지에서 열렸습니다: --open은 최대 %s자의 주소만 받습니다. 입력한 주소는 %s자입니다</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>창이 첫 페이지에서 열렸습니다: --open은 &quot;/&quot;로 시작하는 이 프로그램의 주소만 받습니다(예: /kiosk)</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>예약이 확인되지 않았습니다</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>서버가 응답하지 않아 예약이 이미 완료되었을 수 있습니다. 다시 예약하기 전에 회의실 시간을 확인하세요.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>서버가 응답하지 않았고 회의실은 예약되지 않았습니다. 다시 예약할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>예약되지 않음</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>확인되지 않음: 회의실을 확인하세요</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>계정 %s이(가) 존재하지만 다음 역할이 설정되지 않았습니다: %s. 역할 관리에서 설정하세요.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>계정 %s이(가) 존재하지만 다음 역할이 설정되지 않았을 수 있습니다: %s. 역할 관리에서 확인하세요.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>계정 %s이(가) 존재합니다. 이전 시도에서 만들어졌습니다. 목록에서 찾아 비밀번호를 재설정하세요.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>다시 수정하기 전에 예약을 열어 정보를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>다시 평가하기 전에 이 부서에 대한 내 평가를 확인하세요.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>계속하려면 다시 저장하세요. 최악의 경우 평가가 두 번 저장될 뿐입니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>서버 응답이 도착하지 않아 아직 공유할 링크가 없습니다. 다시 공유하세요. 한 번 더 요청해도 문제가 없습니다.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>다시 변경해 보세요. 현재 비밀번호가 거부되면 새 비밀번호가 저장된 것입니다.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>다시 설정하세요. 같은 새 비밀번호라면 문제가 없습니다.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>나중에 다시 로그인해 보세요. 계정이 없어졌다면 삭제된 것입니다.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>이 사용자 이름과 비밀번호로 로그인해 보세요. 요청이 전송되었다면 승인을 기다리는 중이라고 안내됩니다.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>다시 요청하기 전에 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>다시 전환하기 전에 프로필에서 내 역할을 확인하세요.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>%s에 대한 서버 응답이 도착하지 않아 아직 첨부되지 않았습니다. 다시 보내세요. 티켓에는 각 파일이 한 번만 표시됩니다.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>대시보드 데이터를 불러오지 못했습니다. 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>전송되지 않음. 다시 보내기</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>음성 메모 재생, %s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>음성 메모 일시 정지, %s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>음성 메모 준비 중, %s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s 다운로드</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>이미지 %s 열기</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>동영상 %s 열기</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>오디오 %s 열기</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>파일 %s 열기</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>음성 메시지를 아직 보내는 중입니다. 지금 로그아웃하면 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>파일을 아직 보내는 중입니다. 지금 로그아웃하면 전송되지 않습니다.</translation>
    </message>
</context>
</TS>