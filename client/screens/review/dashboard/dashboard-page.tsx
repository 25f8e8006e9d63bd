import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the dashboard until it is built. */
export function DashboardPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Dashboard" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will gather your open pull requests, the reviews waiting for you, recent deployments and activity."
      />
    </div>
  );
}
