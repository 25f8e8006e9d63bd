import { Laptop, LogOut } from 'lucide-react';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import { Button, Pill, ReasonTooltip, RelativeTime } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { onlyCurrentSession } from './security-rules';

const updateSessions = settingsStore.getState().updateList;

export function SessionsCard() {
  const sessions = useSettingsStore((state) => state.sessions);
  const others = sessions.filter((session) => !session.current).length;
  return (
    <SettingsCard
      title="Active sessions"
      description="Every device holding a valid refresh token for your account."
      flush
      actions={
        <Button
          size="sm"
          leftIcon={<LogOut className="size-3.5" />}
          disabled={others === 0}
          onClick={() => updateSessions('sessions', onlyCurrentSession)}
        >
          Revoke all others
        </Button>
      }
    >
      <div className="overflow-x-auto">
        <table className="w-full min-w-[680px] table-fixed border-collapse text-left">
          <thead>
            <tr className="border-b border-line-subtle text-sm text-fg-3">
              <th scope="col" className="w-[44%] px-4 py-2 font-medium">
                Device
              </th>
              <th scope="col" className="px-2 py-2 font-medium">
                IP address
              </th>
              <th scope="col" className="w-28 px-2 py-2 font-medium">
                Last seen
              </th>
              <th scope="col" className="w-24 py-2 pr-4 pl-1 text-right font-medium">
                Actions
              </th>
            </tr>
          </thead>
          <tbody>
            {sessions.map((session) => (
              <tr key={session.id} className="border-b border-line-subtle last:border-b-0">
                <th scope="row" className="px-4 py-2 text-left font-normal">
                  <span className="flex min-w-0 items-center gap-2.5">
                    <span className="flex size-8 shrink-0 items-center justify-center rounded-md bg-surface-2 text-fg-3">
                      <Laptop aria-hidden className="size-4" />
                    </span>
                    <span className="min-w-0">
                      <span className="flex items-center gap-1.5 text-base text-fg">
                        <span className="truncate">{session.device}</span>
                        {session.current && (
                          <Pill tone="success" size="sm">
                            This device
                          </Pill>
                        )}
                      </span>
                      <span className="block truncate text-sm text-fg-3">
                        {session.browser} · {session.os} ·{' '}
                        <RelativeTime value={session.createdAt} prefix="signed in" />
                      </span>
                    </span>
                  </span>
                </th>
                <td className="px-2 py-2 text-sm text-fg-2">
                  <span className="font-mono">{session.ip}</span>{' '}
                  <span className="text-fg-3">{session.location}</span>
                </td>
                <td className="px-2 py-2 text-sm text-fg-3">
                  <RelativeTime value={session.lastSeenAt} />
                </td>
                <td className="py-2 pr-4 pl-1 text-right">
                  <ReasonTooltip
                    reason={
                      session.current ? 'Sign out of this device from the user menu instead.' : null
                    }
                  >
                    <Button
                      size="sm"
                      variant="ghost"
                      aria-label={`Revoke ${session.device}`}
                      disabled={session.current}
                      onClick={() =>
                        updateSessions('sessions', (list) =>
                          list.filter((each) => each.id !== session.id),
                        )
                      }
                    >
                      Revoke
                    </Button>
                  </ReasonTooltip>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </SettingsCard>
  );
}
