import { Construction } from 'lucide-react';
import { useParams } from 'react-router';
import { settingsSectionLabel } from '../../core/routes';
import { EmptyState, PageHeader } from '../../shell/components';

/** Stands in for the settings until they are built. */
export function SettingsPage() {
  const { section = '' } = useParams();
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Settings" subtitle={settingsSectionLabel(section) ?? undefined} />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will hold your preferences, your account, the organization's members and the integrations."
      />
    </div>
  );
}
